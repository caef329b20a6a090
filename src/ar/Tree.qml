import QtQuick
import QtQuick3D
import Facets.Ui
import Facets.Ar

// A round tree or a fir at the edge of a scene.
Node {
    id: tree
    property bool fir: false
    property real size: 1
    scale: Qt.vector3d(tree.size, tree.size, tree.size)

    BlobShadow { size: tree.fir ? 60 : 90 }
    Cylinder {
        y: 15
        scale: Qt.vector3d(0.08, 0.3, 0.08)
        materials: DefaultMaterial { diffuseColor: Theme.woodDeep }
    }
    Sphere {
        visible: !tree.fir
        y: 48
        scale: Qt.vector3d(0.5, 0.46, 0.5)
        materials: DefaultMaterial { diffuseColor: Theme.grassDeep }
    }
    Model {
        visible: tree.fir
        y: 22
        geometry: LatheGeometry {
            segments: 10
            profile: [Qt.point(0, 0), Qt.point(26, 0), Qt.point(12, 22), Qt.point(20, 22), Qt.point(7, 44),
                      Qt.point(14, 44), Qt.point(0, 66)]
        }
        materials: DefaultMaterial { diffuseColor: Theme.grassDeep }
    }
}
