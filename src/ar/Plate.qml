import QtQuick
import QtQuick3D
import Facets.Ui

// A round plate.
Model {
    geometry: LatheGeometry {
        segments: 24
        profile: [Qt.point(0, 0), Qt.point(7, 0), Qt.point(12, 1.6), Qt.point(12.4, 2.2), Qt.point(11.6, 2.2),
                  Qt.point(7, 1), Qt.point(0, 1)]
    }
    materials: PrincipledMaterial { baseColor: Theme.porcelain; roughness: 0.25 }
}
