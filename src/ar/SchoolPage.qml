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
    anchors.fill: parent

    readonly property var things: ["pencil", "book", "ruler", "scissors", "crayon", "backpack", "paintbrush", "pen",
                                   "notebook", "globe", "computer", "clock", "abacus", "bell", "palette", "magnet",
                                   "microscope"]

    View3D {
        id: view
        anchors.fill: parent
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.Medium
        }
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 0, 760)
            fieldOfView: 48
        }
        DirectionalLight { eulerRotation: Qt.vector3d(-30, -25, 0); brightness: 1.1; ambientColor: Theme.ambient }
        DirectionalLight { eulerRotation: Qt.vector3d(10, 160, 0); brightness: 0.4 }

        Node {
            objectName: "SchoolObjs"
            Repeater3D {
                model: page.count
                delegate: FlyingThing {
                    required property int index
                    objectName: page.things[index]
                    picture: "qrc:/content/ar/sticker_" + page.things[index] + ".png"
                    // Rows from the top, four or three to a row.
                    x: ((index % 4) - 1.5) * 150 + (Math.floor(index / 4) % 2) * 40
                    y: 230 - Math.floor(index / 4) * 115
                    spin: index * 37
                }
            }
        }
    }
}
