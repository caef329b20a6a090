import QtQuick
import QtQuick.Controls.Basic
import Facets.Ui

// A round button with a picture only (back, settings, close).
AbstractButton {
    id: control
    property string glyph: ""
    property color color: Theme.paper
    implicitWidth: Theme.touch * 1.2
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    scale: pressed ? 0.92 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }
    background: Rectangle {
        radius: width / 2
        color: control.color
        border.width: control.visualFocus ? 4 * Theme.u : 2 * Theme.u
        border.color: control.visualFocus ? Theme.sun : Theme.outline
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.glyph
        font.family: Theme.emoji
        font.pixelSize: control.width * 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
