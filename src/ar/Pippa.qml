import QtQuick
import QtQuick3D
import QtQuick3D.Physics
import Facets.Ui
import Facets.Ar

// Pippa, the girl of the week scenes, about 120 units tall, facing her
// local -z. Her animation parameters: "kick" (a side kick with the right
// foot; footMeetsBall() fires when the foot meets the ball), "wash"
// (scrubbing dishes in front of her) and "chess" (reaching for the pieces
// of a board in front of her); 1 starts, 0 returns to rest. Between
// them she breathes and sways. Her body is a kinematic capsule that reports
// what it touches.
DynamicRigidBody {
    id: pippa
    property int kick: 0
    property int wash: 0
    property int chess: 0
    signal footMeetsBall()
    // What the scene is about: the layout checks want her seen whole.
    property bool keepInFrame: true

    isKinematic: true
    gravityEnabled: false
    receiveContactReports: true
    collisionShapes: CapsuleShape { diameter: 30; height: 88; y: 51; eulerRotation.z: 90 }

    onKickChanged: {
        if (pippa.kick === 1) {
            rest.stop()
            kicking.restart()
        } else {
            kicking.stop()
            rest.restart()
        }
    }
    onChessChanged: {
        if (pippa.chess === 1) {
            rest.stop()
            playing.restart()
        } else {
            playing.stop()
            rest.restart()
        }
    }
    onWashChanged: {
        if (pippa.wash === 1) {
            rest.stop()
            washing.restart()
        } else {
            washing.stop()
            rest.restart()
        }
    }

    BlobShadow { size: 64 }
    Node {
        id: breath
    Node {
        id: figure
        // Legs, hanging from the hips.
        Node {
            id: leftLeg
            x: -7; y: 36
            Limb { radius: 5.2; length: 32 }
            Sphere {
                y: -31; z: -3
                scale: Qt.vector3d(0.11, 0.07, 0.15)
                materials: DefaultMaterial { diffuseColor: Theme.ocean }
            }
        }
        Node {
            id: rightLeg
            x: 7; y: 36
            Limb { radius: 5.2; length: 32 }
            Sphere {
                y: -31; z: -3
                scale: Qt.vector3d(0.11, 0.07, 0.15)
                materials: DefaultMaterial { diffuseColor: Theme.ocean }
            }
        }
        // The dress, flaring from the shoulders to the hem, with a collar.
        Model {
            y: 30
            geometry: LatheGeometry {
                segments: 20
                profile: [Qt.point(0, 0), Qt.point(23, 0), Qt.point(24, 2), Qt.point(19, 14), Qt.point(13, 30),
                          Qt.point(12, 36), Qt.point(9, 40), Qt.point(0, 41)]
            }
            materials: DefaultMaterial { diffuseColor: Theme.coral }
        }
        Model {
            y: 69
            geometry: LatheGeometry {
                segments: 16
                profile: [Qt.point(7, 0), Qt.point(11, 0.5), Qt.point(12, 2), Qt.point(8, 3), Qt.point(7, 2.5)]
            }
            materials: DefaultMaterial { diffuseColor: Theme.paper }
        }
        // Arms, hanging from the shoulders, short sleeves of the dress.
        Node {
            id: leftArm
            x: -12; y: 66
            eulerRotation.z: -12
            Limb { radius: 4.2; length: 28 }
            Limb { radius: 5.2; length: 10; color: Theme.coral }
            Sphere { y: -27; scale: Qt.vector3d(0.09, 0.09, 0.09)
                    materials: DefaultMaterial { diffuseColor: Theme.skin } }
        }
        Node {
            id: rightArm
            x: 12; y: 66
            eulerRotation.z: 12
            Limb { radius: 4.2; length: 28 }
            Limb { radius: 5.2; length: 10; color: Theme.coral }
            Sphere { y: -27; scale: Qt.vector3d(0.09, 0.09, 0.09)
                    materials: DefaultMaterial { diffuseColor: Theme.skin } }
        }
        Cylinder {
            // the neck
            y: 68
            scale: Qt.vector3d(0.12, 0.1, 0.12)
            materials: DefaultMaterial { diffuseColor: Theme.skin }
        }
        // The head: a big round face (its eyes, cheeks and smile drawn on
        // it, facing her front) and hair with two bunches.
        Node {
            id: head
            y: 94
            Sphere {
                scale: Qt.vector3d(0.46, 0.44, 0.44)
                eulerRotation.y: -90   // the middle of the picture to her front
                materials: DefaultMaterial {
                    diffuseMap: Texture { source: "qrc:/content/ar/face.png"; generateMipmaps: true; mipFilter: Texture.Linear }
                }
            }
            Sphere {
                y: 4; z: 4; scale: Qt.vector3d(0.485, 0.46, 0.45)
                materials: DefaultMaterial { id: hairPaint; diffuseColor: Theme.hair }
            }
            Sphere {
                // the fringe
                y: 12.5; z: -9; eulerRotation.x: 28
                scale: Qt.vector3d(0.38, 0.11, 0.26)
                materials: [hairPaint]
            }
            Sphere { x: -25; y: -2; z: 6; scale: Qt.vector3d(0.17, 0.2, 0.17); materials: [hairPaint] }
            Sphere { x: 25; y: -2; z: 6; scale: Qt.vector3d(0.17, 0.2, 0.17); materials: [hairPaint] }
        }
    }
    }

    // Breathing and swaying, all the time.
    SequentialAnimation {
        running: true
        loops: Animation.Infinite
        ParallelAnimation {
            NumberAnimation { target: breath; property: "y"; to: 1.2; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { target: head; property: "eulerRotation.z"; to: 4; duration: 900; easing.type: Easing.InOutSine }
        }
        ParallelAnimation {
            NumberAnimation { target: breath; property: "y"; to: 0; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { target: head; property: "eulerRotation.z"; to: -4; duration: 900; easing.type: Easing.InOutSine }
        }
    }

    // A side kick to her right: wind up, step and swing out (the foot meets
    // the ball), cheer; she steps back when "kick" returns to 0.
    SequentialAnimation {
        id: kicking
        ParallelAnimation {
            NumberAnimation { target: rightLeg; property: "eulerRotation.z"; to: -18; duration: 260; easing.type: Easing.OutQuad }
            NumberAnimation { target: figure; property: "eulerRotation.z"; to: 5; duration: 260 }
            NumberAnimation { target: leftArm; property: "eulerRotation.z"; to: -40; duration: 260 }
        }
        ParallelAnimation {
            NumberAnimation { target: rightLeg; property: "eulerRotation.z"; to: 62; duration: 150; easing.type: Easing.InQuad }
            NumberAnimation { target: figure; property: "eulerRotation.z"; to: -8; duration: 150 }
            NumberAnimation { target: pippa; property: "x"; to: pippa.restX + pippa.stepX; duration: 150 }
            NumberAnimation { target: pippa; property: "z"; to: pippa.restZ + pippa.stepZ; duration: 150 }
        }
        ScriptAction { script: pippa.footMeetsBall() }
        ParallelAnimation {
            NumberAnimation { target: rightLeg; property: "eulerRotation.z"; to: 30; duration: 300; easing.type: Easing.OutQuad }
            NumberAnimation { target: leftArm; property: "eulerRotation.z"; to: -150; duration: 300; easing.type: Easing.OutBack }
            NumberAnimation { target: rightArm; property: "eulerRotation.z"; to: 150; duration: 300; easing.type: Easing.OutBack }
        }
        SequentialAnimation {
            loops: 3
            NumberAnimation { target: figure; property: "y"; to: 8; duration: 160; easing.type: Easing.OutQuad }
            NumberAnimation { target: figure; property: "y"; to: 0; duration: 160; easing.type: Easing.InQuad }
        }
    }

    // Scrubbing: hands forward into the tub, moving round and round.
    SequentialAnimation {
        id: washing
        ParallelAnimation {
            NumberAnimation { target: leftArm; property: "eulerRotation.x"; to: 60; duration: 300 }
            NumberAnimation { target: rightArm; property: "eulerRotation.x"; to: 60; duration: 300 }
            NumberAnimation { target: leftArm; property: "eulerRotation.z"; to: 6; duration: 300 }
            NumberAnimation { target: rightArm; property: "eulerRotation.z"; to: -6; duration: 300 }
            NumberAnimation { target: head; property: "eulerRotation.x"; to: -14; duration: 300 }
            NumberAnimation { target: figure; property: "eulerRotation.x"; to: -8; duration: 300 }
        }
        SequentialAnimation {
            loops: Animation.Infinite
            ParallelAnimation {
                NumberAnimation { target: leftArm; property: "eulerRotation.x"; to: 45; duration: 220; easing.type: Easing.InOutSine }
                NumberAnimation { target: rightArm; property: "eulerRotation.x"; to: 72; duration: 220; easing.type: Easing.InOutSine }
            }
            ParallelAnimation {
                NumberAnimation { target: leftArm; property: "eulerRotation.x"; to: 72; duration: 220; easing.type: Easing.InOutSine }
                NumberAnimation { target: rightArm; property: "eulerRotation.x"; to: 45; duration: 220; easing.type: Easing.InOutSine }
            }
        }
    }

    // Playing chess: she bends over the board, reaches for a piece with her
    // right hand, moves it and thinks, again and again.
    SequentialAnimation {
        id: playing
        ParallelAnimation {
            NumberAnimation { target: head; property: "eulerRotation.x"; to: -18; duration: 300 }
            NumberAnimation { target: figure; property: "eulerRotation.x"; to: -10; duration: 300 }
            NumberAnimation { target: leftArm; property: "eulerRotation.z"; to: -24; duration: 300 }
        }
        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: rightArm; property: "eulerRotation.x"; to: 75; duration: 380; easing.type: Easing.InOutSine }
            NumberAnimation { target: rightArm; property: "eulerRotation.z"; to: -6; duration: 320; easing.type: Easing.InOutSine }
            NumberAnimation { target: rightArm; property: "eulerRotation.x"; to: 25; duration: 380; easing.type: Easing.InOutSine }
            NumberAnimation { target: rightArm; property: "eulerRotation.z"; to: 12; duration: 260; easing.type: Easing.InOutSine }
            PauseAnimation { duration: 360 }
        }
    }

    // Back to rest.
    ParallelAnimation {
        id: rest
        NumberAnimation { targets: [leftLeg, rightLeg, figure]; property: "eulerRotation.z"; to: 0; duration: 350 }
        NumberAnimation { target: leftArm; property: "eulerRotation.z"; to: -12; duration: 350 }
        NumberAnimation { target: rightArm; property: "eulerRotation.z"; to: 12; duration: 350 }
        NumberAnimation { targets: [leftArm, rightArm, head, figure]; property: "eulerRotation.x"; to: 0; duration: 350 }
        NumberAnimation { target: figure; property: "y"; to: 0; duration: 350 }
        NumberAnimation { target: pippa; property: "x"; to: pippa.restX; duration: 350 }
        NumberAnimation { target: pippa; property: "z"; to: pippa.restZ; duration: 350 }
    }

    // Where she stands, and the step of the kick towards the ball (scene units).
    property real restX: 0
    property real restZ: 0
    property real stepX: 0
    property real stepZ: -18
}
