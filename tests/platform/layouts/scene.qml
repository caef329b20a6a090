import QtQuick
import QtQuick3D
import Facets.Ui
import FacetsTest

// A 3D scene at known places: the camera 600 units in front of the origin,
// looking down -z, the view filling a 1280x720 window.
Item {
    View3D {
        objectName: "view"
        anchors.fill: parent
        camera: camera

        PerspectiveCamera { id: camera; objectName: "camera"; position: Qt.vector3d(0, 0, 600) }
        DirectionalLight { objectName: "light" }
        Node {
            objectName: "group"
            position: Qt.vector3d(100, 0, 0)
            eulerRotation.y: 90
            scale: Qt.vector3d(2, 2, 2)
            Model {
                objectName: "cube"
                source: "#Cube"
                position: Qt.vector3d(10, 0, 0)
                scale: Qt.vector3d(0.2, 0.2, 0.2)
                Probe { objectName: "cubeProbe" }
            }
            Node {
                objectName: "closedGroup"
                visible: false
                Model { objectName: "hiddenCube"; source: "#Cube" }
            }
        }
        Model {
            id: target
            objectName: "target"
            source: "#Cube"
            pickable: true
            position: Qt.vector3d(-300, 0, 0)
            property int kick: 0
            states: State {
                when: target.kick === 1
                PropertyChanges { target: target; eulerRotation.y: 45 }
            }
            Model { objectName: "knob"; source: "#Sphere"; pickable: true; position: Qt.vector3d(0, 100, 0); scale: Qt.vector3d(0.5, 0.5, 0.5) }
        }
        Template {
            objectName: "piece"
            Model { objectName: "pawn"; source: "#Cone"; position: Qt.vector3d(0, 30, 0) }
        }
    }
}
