import QtQuick
import QtQuick3D
import Facets.Ui
import Facets.Ar

// The second page of Pippa's week: Thursday's painting, Friday's chess
// board and Sunday's kite. The board is seen from white's side; the view is
// drawn mirrored so that files run from A on the left to H on the right.
Item {
    id: page
    anchors.fill: parent

    View3D {
        id: view
        objectName: "view_week2"
        // Drawn at Metrics.sceneScale of the page's pixels, shown scaled up
        // by whole pixels: smoothing the picture would cost software
        // rendering more than drawing the scene.
        width: parent.width * Metrics.sceneScale
        height: parent.height * Metrics.sceneScale
        scale: 1 / Metrics.sceneScale
        transformOrigin: Item.TopLeft
        smooth: false
        camera: camera
        transform: Scale { origin.x: view.width * view.scale / 2; xScale: -1 }
        environment: SceneEnvironment {
            // The sky is the scene's own: nothing is drawn under the view.
            backgroundMode: SceneEnvironment.Color
            clearColor: Theme.sky
            antialiasingMode: SceneEnvironment.NoAA
        }

        // From white's side, the signs clear of the page arrows.
        FramedCamera {
            id: camera
            aspect: view.width / Math.max(1, view.height)
            position: Qt.vector3d(62, 46, 0)
            eulerRotation: Qt.vector3d(-34, 90, 0)
            wideFieldOfView: 52
            clipNear: 1
            clipFar: 600
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-60, 70, 0)
            brightness: 1.1
            ambientColor: Theme.ambient
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-25, -110, 0)
            brightness: 0.45
        }

        // The lawn, and a picnic rug under the board.
        Sheet {
            eulerRotation.x: -90
            y: -1.2
            scale: Qt.vector3d(20, 20, 1)
            materials: DefaultMaterial { diffuseColor: Theme.grass }
        }
        Sheet {
            eulerRotation.x: -90
            y: -1.1
            scale: Qt.vector3d(0.5, 0.5, 1)
            materials: DefaultMaterial {
                diffuseMap: Texture { source: "qrc:/content/ar/rug.png"; scaleU: 6; scaleV: 6; generateMipmaps: true; mipFilter: Texture.Linear }
            }
        }

        // Friday: the chess board.
        Node {
            id: chessSet
            objectName: "Chess"
            property int chess_anim: 0
            Model {
                objectName: "board"
                pickable: true
                y: -0.5
                eulerRotation.x: -90
                geometry: ExtrudedGeometry { width: 36; height: 36; radius: 1.2; depth: 1; bevel: 0.3 }
                materials: DefaultMaterial {
                    diffuseMap: Texture { source: "qrc:/content/ar/chessboard.png"; generateMipmaps: true; mipFilter: Texture.Linear }
                }
            }
            // The copies of the piece templates (ChessUiEngine.SetupPieces).
            Node { id: pieces; objectName: "pieces" }
            // The cell last tapped or landed on.
            Model {
                objectName: "cell_highlight"
                visible: false
                y: 0.08
                eulerRotation.x: -90
                geometry: ExtrudedGeometry { width: 3.8; height: 3.8; radius: 0.5; depth: 0.1 }
                materials: DefaultMaterial {
                    diffuseColor: Theme.glow
                    emissiveFactor: Qt.vector3d(0.6, 0.5, 0.1)
                    opacity: 0.8
                }
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.45; duration: 450 }
                    NumberAnimation { to: 0.85; duration: 450 }
                }
            }
            SequentialAnimation on y {
                running: chessSet.chess_anim === 1
                loops: Animation.Infinite
                NumberAnimation { to: 2; duration: 250; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 250; easing.type: Easing.InQuad }
            }
        }

        // Pippa at black's side of the board, facing it: on Friday she
        // plays.
        Pippa {
            objectName: "pippa_chess"
            position: Qt.vector3d(-24, 0, 9)
            eulerRotation.y: -90
            scale: Qt.vector3d(0.18, 0.18, 0.18)
            chess: chessSet.chess_anim
        }

        // The pieces' templates: white and black, by kind (king, queen, rook,
        // knight, bishop, pawn).
        Template { id: wK; ChessPiece { kind: 0; light: true } }
        Template { id: wQ; ChessPiece { kind: 1; light: true } }
        Template { id: wR; ChessPiece { kind: 2; light: true } }
        Template { id: wN; ChessPiece { kind: 3; light: true } }
        Template { id: wB; ChessPiece { kind: 4; light: true } }
        Template { id: wP; ChessPiece { kind: 5; light: true } }
        Template { id: bK; ChessPiece { kind: 0; light: false } }
        Template { id: bQ; ChessPiece { kind: 1; light: false } }
        Template { id: bR; ChessPiece { kind: 2; light: false } }
        Template { id: bN; ChessPiece { kind: 3; light: false } }
        Template { id: bB; ChessPiece { kind: 4; light: false } }
        Template { id: bP; ChessPiece { kind: 5; light: false } }
        ChessUiEngine {
            whitePieceTemplates: [wK, wQ, wR, wN, wB, wP]
            blackPieceTemplates: [bK, bQ, bR, bN, bB, bP]
            pieces: pieces
        }
        DragDropScript { within: pieces }
        ChessControls { }

        // Thursday: an easel with a painting, a brush at work.
        Node {
            position: Qt.vector3d(-4, 0, -30)
            eulerRotation.y: 60
            Repeater3D {
                model: [-6, 6]
                delegate: Cylinder {
                    required property real modelData
                    x: modelData; y: 11
                    eulerRotation.z: modelData > 0 ? 8 : -8
                    scale: Qt.vector3d(0.012, 0.24, 0.012)
                    materials: DefaultMaterial { diffuseColor: Theme.woodDeep }
                }
            }
            Model {
                y: 15; z: 0.8
                eulerRotation.x: -8
                geometry: ExtrudedGeometry { width: 15; height: 12; radius: 0.4; depth: 0.6; bevel: 0.15 }
                materials: DefaultMaterial {
                    diffuseMap: Texture { source: "qrc:/content/ar/painting.png"; scaleU: -1; generateMipmaps: true; mipFilter: Texture.Linear }
                }
            }
            Node {
                position: Qt.vector3d(3, 16, 3)
                SequentialAnimation on eulerRotation.z {
                    loops: Animation.Infinite
                    NumberAnimation { to: 25; duration: 500; easing.type: Easing.InOutSine }
                    NumberAnimation { to: -5; duration: 500; easing.type: Easing.InOutSine }
                }
                Limb { radius: 0.35; length: 7; color: Theme.sun; eulerRotation.z: 150 }
                Sphere { position: Qt.vector3d(3.3, 5.6, 0); scale: Qt.vector3d(0.012, 0.02, 0.012)
                        materials: DefaultMaterial { diffuseColor: Theme.grape } }
            }
        }
        DaySign {
            objectName: "thursday"
            picture: "qrc:/content/ar/day_thursday.png"
            mirrored: true
            size: 13
            position: Qt.vector3d(12, 0, -25)
            eulerRotation.y: 75
            Click_thursday { }
        }

        // Friday's sign, beside the board.
        DaySign {
            objectName: "friday"
            picture: "qrc:/content/ar/day_friday.png"
            mirrored: true
            size: 13
            position: Qt.vector3d(-24, 0, -4)
            eulerRotation.y: 90
            Click_friday2 { }
        }

        // Sunday: a kite in the sky on its string.
        Node {
            position: Qt.vector3d(-6, 21, 29)
            SequentialAnimation on eulerRotation.x {
                loops: Animation.Infinite
                NumberAnimation { to: 12; duration: 1300; easing.type: Easing.InOutSine }
                NumberAnimation { to: -12; duration: 1300; easing.type: Easing.InOutSine }
            }
            Model {
                eulerRotation.y: 90
                geometry: ExtrudedGeometry {
                    depth: 0.3
                    outline: [Qt.point(0, -6), Qt.point(4, 0), Qt.point(0, 6), Qt.point(-4, 0)]
                }
                materials: DefaultMaterial {
                    diffuseMap: Texture { source: "qrc:/content/ar/kite.png"; scaleU: -1; generateMipmaps: true; mipFilter: Texture.Linear }
                }
            }
            Repeater3D {
                model: 3
                delegate: Sphere {
                    id: bow
                    required property int index
                    position: Qt.vector3d(0, -7.5 - bow.index * 3, Math.sin(bow.index) * 1.2)
                    scale: Qt.vector3d(0.012, 0.012, 0.012)
                    materials: DefaultMaterial { diffuseColor: bow.index % 2 ? Theme.coral : Theme.sun }
                }
            }
        }
        DaySign {
            objectName: "sunday"
            picture: "qrc:/content/ar/day_sunday.png"
            mirrored: true
            size: 13
            position: Qt.vector3d(12, 0, 25)
            eulerRotation.y: 105
            Click_sunday { }
        }
    }

    // The name of the cell last tapped, over the board.
    Rectangle {
        objectName: "cell_name"
        property alias text: cellName.text
        visible: false
        width: cellName.implicitWidth + 36 * Theme.u
        height: cellName.implicitHeight + 16 * Theme.u
        radius: height / 2
        color: Theme.night
        z: 24
        Text {
            textFormat: Text.PlainText
            id: cellName
            anchors.centerIn: parent
            color: Theme.glow
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.headSize
        }
    }

    // Below the activity bar's buttons.
    readonly property real topClear: Math.max(page.height * 0.17, 36 * Theme.u + Theme.touch * 1.2)

    Balloon {
        objectName: "R3"
        picture: "🎨"
        text: "On Thursday I paint a picture!"
        x: page.width * 0.03
        y: page.topClear
    }
    Balloon {
        objectName: "R4"
        picture: "♟️"
        text: "On Friday I play chess!"
        tailUp: true
        x: (page.width - width) / 2
        y: page.height * 0.85
    }
    Balloon {
        objectName: "R5"
        picture: "🪁"
        text: "On Sunday I fly my kite!"
        tailLeft: false
        x: page.width * 0.97 - width
        y: page.topClear
    }
}
