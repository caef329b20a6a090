import QtQuick
import FacetsTest

// A screen whose probe goes one screen back on the back key.
Item {
    Probe { objectName: "back" }
}
