import QtQuick
import QtQuick3D
import Facets.Ui
import Facets.Ar

// A stack of three round plates, one mesh.
Model {
    geometry: LatheGeometry {
        segments: 16
        profile: [Qt.point(0, 0), Qt.point(7, 0), Qt.point(12, 1.6), Qt.point(12.4, 2.2), Qt.point(7.5, 3),
                  Qt.point(12, 4.6), Qt.point(12.4, 5.2), Qt.point(7.5, 6), Qt.point(12, 7.6), Qt.point(12.4, 8.2),
                  Qt.point(11.6, 8.2), Qt.point(7, 7), Qt.point(0, 7)]
    }
    materials: DefaultMaterial { diffuseColor: Theme.porcelain; specularAmount: 0.25; specularRoughness: 0.25 }
}
