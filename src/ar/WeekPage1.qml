import QtQuick
import QtQuick3D
import QtQuick3D.Physics
import Facets.Ui
import Facets.Ar

// The first page of Pippa's week: Monday's football on the pitch and
// Tuesday's dishes at the tub. Tap a day's sign.
Item {
    id: page
    anchors.fill: parent

    View3D {
        id: view
        objectName: "view_week1"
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
            // The sky is the scene's own: nothing is drawn under the view.
            backgroundMode: SceneEnvironment.Color
            clearColor: Theme.sky
            antialiasingMode: SceneEnvironment.NoAA
        }

        // From the pitch's side: the goal on the left, Tuesday's sign on
        // the right, both clear of the page arrows.
        FramedCamera {
            id: camera
            aspect: view.width / Math.max(1, view.height)
            position: Qt.vector3d(-430, 150, -75)
            eulerRotation: Qt.vector3d(-8, -90, 0)
            wideFieldOfView: 41
            // The sky and its clouds behind the lawn, facing the camera
            // wherever the window's shape lets it look (sky.png is drawn
            // for this distance and this field of view).
            Sheet {
                z: -5000
                scale: Qt.vector3d(90, 56.25, 1)
                materials: DefaultMaterial {
                    lighting: DefaultMaterial.NoLighting
                    diffuseMap: Texture { source: "qrc:/content/ar/sky.png" }
                }
            }
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-50, -60, 0)
            brightness: 1.1
            ambientColor: Theme.ambient
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-10, -125, 0)
            brightness: 0.4
        }

        DynamicsWorld {
            running: true
            gravity: Qt.vector3d(0, -981, 0)
            typicalLength: 20
            typicalSpeed: 600
        }

        // The lawn, the pitch on it and the goal at its far end.
        StaticRigidBody {
            eulerRotation.x: -90
            collisionShapes: PlaneShape { }
            Sheet {
                scale: Qt.vector3d(60, 60, 1)
                materials: DefaultMaterial { diffuseColor: Theme.grass }
            }
        }
        Sheet {
            position: Qt.vector3d(0, 0.3, -120)
            eulerRotation: Qt.vector3d(-90, 90, 0)
            scale: Qt.vector3d(3.4, 1.7, 1)
            materials: DefaultMaterial {
                diffuseMap: Texture { source: "qrc:/content/ar/pitch.png"; generateMipmaps: true; mipFilter: Texture.Linear }
            }
        }
        Node {
            id: goal
            objectName: "goal"
            // the ball is kicked into it: the layout checks want it seen
            property bool keepInFrame: true
            position: Qt.vector3d(0, 0, -265)
            // The posts and the bar, one white frame.
            Model {
                geometry: ExtrudedGeometry {
                    depth: 5
                    bevel: 1.5
                    outline: [Qt.point(-48, 0), Qt.point(-42, 0), Qt.point(-42, 57), Qt.point(42, 57), Qt.point(42, 0),
                              Qt.point(48, 0), Qt.point(48, 63), Qt.point(-48, 63)]
                }
                materials: DefaultMaterial { diffuseColor: Theme.paper; specularAmount: 0.25; specularRoughness: 0.4 }
            }
            Sheet {
                y: 30; z: -14
                eulerRotation.x: 10
                scale: Qt.vector3d(0.9, 0.6, 1)
                materials: DefaultMaterial { diffuseColor: Theme.paper; opacity: 0.45 }
            }
        }

        // Trees round the garden.
        Tree { position: Qt.vector3d(220, 0, -300); size: 1.4 }
        Tree { position: Qt.vector3d(260, 0, -120); size: 1.2; fir: true }
        Tree { position: Qt.vector3d(240, 0, 90); size: 1.5 }
        Tree { position: Qt.vector3d(180, 0, 230); size: 1.1; fir: true }
        Tree { position: Qt.vector3d(-60, 0, 260); size: 0.9 }

        Pippa {
            id: pippa
            objectName: "Pippa"
            eulerRotation.y: 90
            onFootMeetsBall: moves.KickBall()
            Pippa_Moves { id: moves }
            Colisoes { }
        }

        // The ball, in front of Pippa's right foot.
        DynamicRigidBody {
            id: ball
            objectName: "Ball"
            property bool keepInFrame: true
            property int chuta: 0
            property vector3d spot: Qt.vector3d(-12, 11, -36)
            position: spot
            massMode: DynamicRigidBody.Mass
            mass: 0.45
            sendContactReports: true
            collisionShapes: SphereShape { diameter: 22 }
            Sphere {
                id: ballLook
                scale: Qt.vector3d(0.22, 0.22, 0.22)
                materials: DefaultMaterial {
                    specularAmount: 0.25; specularRoughness: 0.45
                    diffuseMap: Texture { source: "qrc:/content/ar/ball.png"; generateMipmaps: true; mipFilter: Texture.Linear }
                }
            }
            // "chuta": the ball squashes as the foot meets it.
            SequentialAnimation {
                running: ball.chuta === 1
                NumberAnimation { target: ballLook; property: "scale.x"; to: 0.17; duration: 80 }
                NumberAnimation { target: ballLook; property: "scale.x"; to: 0.22; duration: 200; easing.type: Easing.OutElastic }
            }
        }
        BlobShadow { x: ball.x; z: ball.z; size: 30 }
        // The ball comes back to its spot once it has rolled away.
        Timer {
            interval: 500
            repeat: true
            running: page.visible
            onTriggered: {
                const away = Math.abs(ball.z - ball.spot.z) > 60 || Math.abs(ball.x - ball.spot.x) > 60
                if (away && ++page.awayTicks > 4) {
                    page.awayTicks = 0
                    ball.reset(ball.spot, Qt.vector3d(0, 0, 0))
                } else if (!away) {
                    page.awayTicks = 0
                }
            }
        }

        // Tuesday's washing-up: a bench in front of Pippa once she has
        // turned, a tub of water on it, dirty or clean plates beside it, and
        // bubbles.
        Node {
            id: kitchen
            position: Qt.vector3d(-37, 0, 37)
            eulerRotation.y: -45
            BlobShadow { size: 120; scale.y: 0.6 }
            Model {
                y: 15
                eulerRotation.x: -90
                geometry: ExtrudedGeometry { width: 110; height: 46; radius: 10; depth: 30; bevel: 3 }
                materials: DefaultMaterial { diffuseColor: Theme.wood }
            }
            Model {
                y: 30
                geometry: LatheGeometry {
                    segments: 20
                    profile: [Qt.point(0, 0), Qt.point(18, 0), Qt.point(25, 14), Qt.point(26, 15), Qt.point(23, 15),
                              Qt.point(16, 2), Qt.point(0, 2)]
                }
                materials: DefaultMaterial { diffuseColor: Theme.ocean; specularAmount: 0.25; specularRoughness: 0.4 }
            }
            Cylinder {
                y: 40
                eulerRotation.x: -90
                scale: Qt.vector3d(0.44, 0.44, 0.001)
                materials: DefaultMaterial { diffuseColor: Theme.bubble; opacity: 0.8 }
            }
            Node {
                objectName: "sujo"
                Plate { x: 38; y: 30 }
                Sphere {
                    // leftovers on the top plate
                    x: 36; y: 38; z: 3
                    scale: Qt.vector3d(0.1, 0.025, 0.07)
                    materials: DefaultMaterial { diffuseColor: Theme.dirt }
                }
            }
            Node {
                objectName: "limpo"
                visible: false
                Plate { x: 38; y: 30 }
                Sheet {
                    x: 38; y: 50
                    scale: Qt.vector3d(0.3, 0.3, 1)
                    // facing the camera: the kitchen is turned by -45
                    eulerRotation.y: page.facing(-10, 64) + 45
                    materials: PrincipledMaterial {
                        lighting: PrincipledMaterial.NoLighting
                        alphaMode: PrincipledMaterial.Blend
                        baseColorMap: Texture { source: "qrc:/content/ar/sparkle.png"; generateMipmaps: true; mipFilter: Texture.Linear }
                    }
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.4; duration: 400 }
                        NumberAnimation { to: 1; duration: 400 }
                    }
                }
            }
            Node {
                objectName: "Bolhas"
                visible: false
                Repeater3D {
                    model: 7
                    delegate: Sphere {
                        id: bubble
                        required property int index
                        x: (index % 3 - 1) * 12; z: (index % 2) * 10 - 5
                        property real size: 0.06 + (index % 3) * 0.025
                        scale: Qt.vector3d(size, size, size)
                        materials: DefaultMaterial { diffuseColor: Theme.bubble; opacity: 0.55; specularAmount: 0.25; specularRoughness: 0.05 }
                        SequentialAnimation on y {
                            loops: Animation.Infinite
                            PauseAnimation { duration: bubble.index * 130 }
                            NumberAnimation { from: 42; to: 100; duration: 1300; easing.type: Easing.OutSine }
                        }
                    }
                }
            }
        }

        // The days to tap.
        DaySign {
            objectName: "monday"
            picture: "qrc:/content/ar/day_monday.png"
            position: Qt.vector3d(60, 0, -150)
            eulerRotation.y: page.facing(60, -150)
            ClickButons { }
        }
        DaySign {
            objectName: "tuesday"
            picture: "qrc:/content/ar/day_tuesday.png"
            position: Qt.vector3d(40, 0, 120)
            eulerRotation.y: page.facing(40, 120)
            Click_tuesday { }
        }
    }

    Balloon {
        objectName: "R1"
        picture: "⚽"
        text: "On Monday I play football!"
        x: page.width * 0.16
        y: page.height * 0.24
    }
    Balloon {
        objectName: "R2"
        picture: "🧽"
        text: "On Tuesday I wash the dishes!"
        tailLeft: false
        // left of the next arrow, above Pippa's head, below the activity
        // bar's buttons
        x: page.width - width - 190 * Theme.u
        y: 36 * Theme.u + Theme.touch * 1.2
    }

    property int awayTicks: 0
    // The turn about y that makes a sign at (x, z) face the camera.
    function facing(x: real, z: real): real {
        return Math.atan2(camera.position.x - x, camera.position.z - z) * 180 / Math.PI
    }
}
