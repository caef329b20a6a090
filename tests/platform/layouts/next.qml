import QtQuick
import FacetsTest

Item {
    Probe { objectName: "c" }
}
