import QtQuick
import Facets.Ui

// The big next or back button at a side of an activity page.
IconButton {
    id: arrow
    property bool forward: true
    glyph: forward ? "➡️" : "⬅️"
    color: Theme.sun
    width: Theme.touch * 1.7
    height: width
    z: 20
    SequentialAnimation on scale {
        running: arrow.visible
        loops: Animation.Infinite
        NumberAnimation { to: 1.08; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}
