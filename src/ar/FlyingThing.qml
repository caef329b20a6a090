import QtQuick
import QtQuick3D
import Facets.Ar

// One flying school thing: its sticker on a thick rounded tile that wobbles
// as it flies. The node itself is moved by the flying behaviour.
Node {
    id: thing
    property string name
    property int index
    property int count: 17
    readonly property url picture: "qrc:/content/ar/sticker_" + name + ".png"
    readonly property real spin: index * 37

    objectName: name
    visible: index < count
    // Resting places: rows from the top, four to a row, every other row
    // shifted a little.
    x: ((index % 4) - 1.5) * 150 + (Math.floor(index / 4) % 2) * 40
    y: 150 - Math.floor(index / 4) * 105

    Model {
        id: tile
        // The things of a row fly across each other at depths of their
        // own (the node's own depth is kept at 0 as it flies).
        z: ((thing.index % 4) - 1.5) * 40
        pickable: true
        geometry: ExtrudedGeometry { width: 84; height: 84; radius: 18; depth: 10; bevel: 3 }
        materials: DefaultMaterial {
            diffuseMap: Texture { source: thing.picture; generateMipmaps: true; mipFilter: Texture.Linear }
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
