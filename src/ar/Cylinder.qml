import QtQuick
import QtQuick3D
import Facets.Ar

// An upright cylinder of diameter and height 100 about its centre, its ends
// closed: Qt's "#Cylinder" made by code, so that its materials compile to the
// same shaders as the other shapes made here.
Model {
    geometry: LatheGeometry {
        segments: 16
        profile: [Qt.point(0, -50), Qt.point(50, -50), Qt.point(50, 50), Qt.point(0, 50)]
    }
}
