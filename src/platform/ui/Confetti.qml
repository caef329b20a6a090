import QtQuick
import Facets.Ui

// Paper confetti falling over its parent while `running`: a few dozen
// pieces, each turning as it falls, again and again.
Item {
    id: confetti
    property bool running: visible
    anchors.fill: parent
    enabled: false  // taps go through to what lies under it
    Repeater {
        model: confetti.running ? 42 : 0
        delegate: Rectangle {
            id: piece
            required property int index
            readonly property real lane: ((index * 37) % 100) / 100
            readonly property real delay: ((index * 53) % 100) * 14
            x: confetti.width * lane
            y: -height
            width: (10 + (index % 3) * 4) * Theme.u
            height: width * 0.6
            radius: 2 * Theme.u
            color: Theme.buttonFills[index % 6]
            SequentialAnimation on y {
                loops: Animation.Infinite
                PauseAnimation { duration: piece.delay }
                NumberAnimation {
                    from: -piece.height
                    to: confetti.height + piece.height
                    duration: 2400 + (piece.index % 5) * 300
                    easing.type: Easing.InQuad
                }
            }
            RotationAnimation on rotation {
                loops: Animation.Infinite
                from: 0
                to: piece.index % 2 ? 360 : -360
                duration: 900 + (piece.index % 4) * 200
            }
        }
    }
}
