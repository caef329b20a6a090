import QtQuick
import QtQuick3D
import QtQuick3D.Physics
import Facets.Ui
import Facets.Ar

// A chess piece turned on a lathe, about 4 to 8.5 units tall on a base 3.2
// across (a cell is 4). `kind`: 0 king, 1 queen, 2 rook, 3 knight, 4 bishop,
// 5 pawn. The knight's head is a cut-out horse's head on its turned base.
// It is a body, so that a tap or a drag takes the whole piece.
StaticRigidBody {
    id: piece
    property int kind: 5
    property bool light: true
    readonly property color paint: light ? Theme.pieceLight : Theme.pieceDark

    readonly property var base: [Qt.point(0, 0), Qt.point(1.6, 0), Qt.point(1.62, 0.35), Qt.point(1.3, 0.62),
                                 Qt.point(1.36, 0.82), Qt.point(1.0, 1.05)]
    readonly property var bodies: [
        // king
        [Qt.point(0.68, 2.6), Qt.point(1.1, 2.8), Qt.point(0.62, 3.0), Qt.point(0.82, 5.7), Qt.point(1.25, 6.3),
         Qt.point(1.12, 6.55), Qt.point(0.7, 6.6), Qt.point(0.62, 7.0), Qt.point(0, 7.05)],
        // queen
        [Qt.point(0.65, 2.5), Qt.point(1.05, 2.7), Qt.point(0.6, 2.9), Qt.point(0.78, 5.0), Qt.point(1.22, 5.6),
         Qt.point(1.05, 5.85), Qt.point(0.6, 5.95), Qt.point(0.45, 6.25), Qt.point(0.5, 6.55), Qt.point(0.3, 6.8),
         Qt.point(0, 6.85)],
        // rook
        [Qt.point(0.95, 1.3), Qt.point(0.88, 3.5), Qt.point(1.28, 3.75), Qt.point(1.28, 4.8), Qt.point(0.95, 4.8),
         Qt.point(0.95, 4.45), Qt.point(0, 4.45)],
        // knight: a short neck for the head
        [Qt.point(0.95, 1.4), Qt.point(0.9, 1.8), Qt.point(0, 1.85)],
        // bishop
        [Qt.point(0.6, 2.4), Qt.point(1.0, 2.6), Qt.point(0.55, 2.8), Qt.point(0.88, 3.7), Qt.point(0.92, 4.3),
         Qt.point(0.7, 5.0), Qt.point(0.35, 5.45), Qt.point(0.3, 5.6), Qt.point(0.45, 5.8), Qt.point(0.3, 6.05),
         Qt.point(0, 6.15)],
        // pawn
        [Qt.point(0.55, 2.2), Qt.point(0.92, 2.38), Qt.point(0.5, 2.58), Qt.point(0.78, 2.8), Qt.point(0.9, 3.2),
         Qt.point(0.8, 3.62), Qt.point(0.5, 3.92), Qt.point(0, 4.02)]
    ]

    Model {
        pickable: true
        geometry: LatheGeometry { segments: 12; profile: piece.base.concat(piece.bodies[piece.kind]) }
        materials: DefaultMaterial { id: paint; diffuseColor: piece.paint; specularAmount: 0.25; specularRoughness: 0.3 }
    }
    // The king's cross.
    Model {
        visible: piece.kind === 0
        pickable: true
        y: 7
        geometry: ExtrudedGeometry {
            depth: 0.4
            bevel: 0.1
            outline: [Qt.point(-0.2, 0), Qt.point(0.2, 0), Qt.point(0.2, 0.8), Qt.point(0.6, 0.8), Qt.point(0.6, 1.2),
                      Qt.point(0.2, 1.2), Qt.point(0.2, 1.6), Qt.point(-0.2, 1.6), Qt.point(-0.2, 1.2),
                      Qt.point(-0.6, 1.2), Qt.point(-0.6, 0.8), Qt.point(-0.2, 0.8)]
        }
        materials: [paint]
    }
    // The knight's head, facing the other side.
    Model {
        visible: piece.kind === 3
        pickable: true
        y: 1.6
        eulerRotation.y: piece.light ? 90 : -90
        geometry: ExtrudedGeometry {
            depth: 1.5
            bevel: 0.35
            outline: [Qt.point(-1.1, 0), Qt.point(1.2, 0), Qt.point(1.1, 1.6), Qt.point(0.6, 2.6), Qt.point(1.7, 2.9),
                      Qt.point(2.0, 3.4), Qt.point(1.6, 4.1), Qt.point(0.5, 4.6), Qt.point(0.2, 5.1),
                      Qt.point(-0.3, 4.6), Qt.point(-1.0, 4.1), Qt.point(-1.4, 2.8), Qt.point(-1.35, 1.2)]
        }
        materials: [paint]
    }
}
