import QtQuick
import QtQuick3D
import Facets.Ui

// One flying school thing: its sticker on a thick rounded tile that wobbles
// as it flies. The node itself is moved by the flying behaviour.
Node {
    id: thing
    property url picture
    property real spin: 0

    Model {
        id: tile
        eulerRotation.y: 0
        geometry: ExtrudedGeometry { width: 84; height: 84; radius: 18; depth: 10; bevel: 3 }
        materials: PrincipledMaterial {
            roughness: 0.5
            baseColorMap: Texture { source: thing.picture }
        }
        SequentialAnimation on eulerRotation.z {
            loops: Animation.Infinite
            PauseAnimation { duration: thing.spin * 4 }
            NumberAnimation { to: 10; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: -10; duration: 700; easing.type: Easing.InOutSine }
        }
        SequentialAnimation on eulerRotation.y {
            loops: Animation.Infinite
            NumberAnimation { to: 18; duration: 1100 + thing.spin; easing.type: Easing.InOutSine }
            NumberAnimation { to: -18; duration: 1100 + thing.spin; easing.type: Easing.InOutSine }
        }
    }
}
