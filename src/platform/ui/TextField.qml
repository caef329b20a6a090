import QtQuick
import QtQuick.Controls.Basic as Basic
import Facets.Ui

// A rounded text field with a friendly placeholder.
Basic.TextField {
    id: control
    implicitHeight: Math.max(Theme.touch, Theme.bodySize * 2.6)
    implicitWidth: 420 * Theme.u
    leftPadding: Theme.bodySize * 0.9
    rightPadding: Theme.bodySize * 0.9
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    color: Theme.ink
    placeholderTextColor: Theme.inkSoft
    selectionColor: Theme.ocean
    selectedTextColor: Theme.paper
    selectByMouse: true
    background: Rectangle {
        radius: height / 2
        color: Theme.paper
        border.width: control.activeFocus ? 4 * Theme.u : 2 * Theme.u
        border.color: control.activeFocus ? Theme.ocean : Qt.lighter(Theme.inkSoft, 1.7)
    }
}
