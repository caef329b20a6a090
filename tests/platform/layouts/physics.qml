import QtQuick
import QtQuick3D
import QtQuick3D.Physics

// Bodies with no gravity: two balls of different masses side by side, and
// a ball that a kinematic character walks into.
Item {
    DynamicsWorld { gravity: Qt.vector3d(0, 0, 0) }
    View3D {
        objectName: "view"
        anchors.fill: parent
        camera: camera
        PerspectiveCamera { id: camera; position: Qt.vector3d(0, 0, 1500) }
        DynamicRigidBody {
            objectName: "light"
            position: Qt.vector3d(-300, 300, 0)
            massMode: DynamicRigidBody.Mass
            mass: 1
            collisionShapes: SphereShape { }
        }
        DynamicRigidBody {
            objectName: "heavy"
            position: Qt.vector3d(300, 300, 0)
            massMode: DynamicRigidBody.Mass
            mass: 4
            collisionShapes: SphereShape { }
        }
        DynamicRigidBody {
            objectName: "ball"
            position: Qt.vector3d(0, -300, 0)
            massMode: DynamicRigidBody.Mass
            mass: 1
            sendContactReports: true
            collisionShapes: SphereShape { }
            Model { objectName: "ballModel"; source: "#Sphere"; pickable: true }
        }
        DynamicRigidBody {
            objectName: "walker"
            position: Qt.vector3d(400, -300, 0)
            isKinematic: true
            collisionShapes: SphereShape { }
        }
    }
}
