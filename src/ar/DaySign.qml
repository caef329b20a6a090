import QtQuick
import QtQuick3D
import Facets.Ui
import Facets.Ar

// A day's sign on a post: the object the student taps for the day. Its
// board wears the day's picture on the front (+z); `mirrored` turns the
// picture for a view that is drawn mirrored.
Node {
    id: sign
    property url picture
    property real size: 60
    property color post: Theme.woodDeep
    property bool mirrored: false

    BlobShadow { size: sign.size * 0.5 }
    Cylinder {
        y: sign.size * 0.35
        scale: Qt.vector3d(sign.size * 0.0006, sign.size * 0.007, sign.size * 0.0006)
        materials: DefaultMaterial { diffuseColor: sign.post }
    }
    Node {
        y: sign.size * 0.85
        SequentialAnimation on eulerRotation.z {
            loops: Animation.Infinite
            NumberAnimation { to: 3; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { to: -3; duration: 1400; easing.type: Easing.InOutSine }
        }
        Model {
            geometry: ExtrudedGeometry {
                width: sign.size; height: sign.size / 2; radius: sign.size * 0.1
                depth: sign.size * 0.06; bevel: sign.size * 0.015
            }
            // A little light of its own keeps the words readable in shadow.
            materials: DefaultMaterial {
                diffuseMap: face
                emissiveMap: face
                emissiveFactor: Qt.vector3d(0.45, 0.45, 0.45)
            }
            Texture { id: face; source: sign.picture; scaleU: sign.mirrored ? -1 : 1; generateMipmaps: true; mipFilter: Texture.Linear }
        }
    }
}
