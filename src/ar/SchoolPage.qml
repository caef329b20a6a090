import QtQuick
import QtQuick3D
import Facets.Ui
import Facets.Ar

// A page of flying school things: the first `count` children of SchoolObjs
// fly sideways in the sky; tapping one shows its name.
Item {
    id: page
    property int count: 14
    property string title
    // The behaviour that flies them: FlyingScript (14) or FlyingScript2 (17).
    default property alias behaviours: flyers.data
    anchors.fill: parent

    View3D {
        id: view
        // Drawn at Metrics.sceneScale of the page's pixels, shown scaled up
        // by whole pixels: smoothing the picture would cost software
        // rendering more than drawing the scene.
        width: parent.width * Metrics.sceneScale
        height: parent.height * Metrics.sceneScale
        scale: 1 / Metrics.sceneScale
        transformOrigin: Item.TopLeft
        smooth: false
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.NoAA
        }
        // Every row and the whole of each sideways flight between the title
        // and the caption, clear of the page arrows.
        FramedCamera {
            id: camera
            aspect: view.width / Math.max(1, view.height)
            position: Qt.vector3d(0, -30, 1000)
            wideFieldOfView: 50
        }
        DirectionalLight { eulerRotation: Qt.vector3d(-30, -25, 0); brightness: 1.1; ambientColor: Theme.ambient }
        DirectionalLight { eulerRotation: Qt.vector3d(10, 160, 0); brightness: 0.4 }

        Node {
            id: flyers
            CkickManager { }
        }
        // Children in order: the flying behaviour moves the first ones.
        Node {
            objectName: "SchoolObjs"
            FlyingThing { name: "pencil"; index: 0; count: page.count }
            FlyingThing { name: "book"; index: 1; count: page.count }
            FlyingThing { name: "ruler"; index: 2; count: page.count }
            FlyingThing { name: "scissors"; index: 3; count: page.count }
            FlyingThing { name: "crayon"; index: 4; count: page.count }
            FlyingThing { name: "backpack"; index: 5; count: page.count }
            FlyingThing { name: "paintbrush"; index: 6; count: page.count }
            FlyingThing { name: "pen"; index: 7; count: page.count }
            FlyingThing { name: "notebook"; index: 8; count: page.count }
            FlyingThing { name: "globe"; index: 9; count: page.count }
            FlyingThing { name: "computer"; index: 10; count: page.count }
            FlyingThing { name: "clock"; index: 11; count: page.count }
            FlyingThing { name: "abacus"; index: 12; count: page.count }
            FlyingThing { name: "bell"; index: 13; count: page.count }
            FlyingThing { name: "palette"; index: 14; count: page.count }
            FlyingThing { name: "magnet"; index: 15; count: page.count }
            FlyingThing { name: "microscope"; index: 16; count: page.count }
        }
    }

    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 128 * Theme.u
        text: page.title
        color: Theme.ink
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.headSize
        style: Text.Outline
        styleColor: Theme.paper
    }

    // The name of the thing last tapped.
    Rectangle {
        objectName: "caption"
        property alias text: word.text
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.height - height - 40 * Theme.u
        width: word.implicitWidth + 80 * Theme.u
        height: word.implicitHeight + 24 * Theme.u
        radius: height / 2
        color: Theme.paper
        border.width: 4 * Theme.u
        border.color: Theme.ocean
        z: 24
        onVisibleChanged: if (visible) bounce.restart()
        NumberAnimation on scale { id: bounce; from: 0.4; to: 1; duration: 300; easing.type: Easing.OutBack }
        Text {
            textFormat: Text.PlainText
            id: word
            anchors.centerIn: parent
            color: Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.titleSize
        }
    }
}
