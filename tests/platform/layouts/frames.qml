import QtQuick
import FacetsTest

Item {
    Probe { objectName: "a" }
    Probe { objectName: "b" }
}
