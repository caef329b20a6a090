import QtQuick
import QtQuick.Controls.Basic
import Facets.Ui

// A round button with a picture only (back, settings, close). `name` is
// what a screen reader says for it.
AbstractButton {
    id: control
    property string glyph: ""
    // Said for the button; the usual pictures name themselves.
    property string name: ({
        "⬅️": qsTr("Back"), "➡️": qsTr("Next"), "◀️": qsTr("Previous"), "▶️": qsTr("Play"), "⏸️": qsTr("Pause"), "🏠": qsTr("Home"),
        "⚙️": qsTr("Settings"), "❓": qsTr("Help"), "✖️": qsTr("Close"), "🪄": qsTr("Magic worlds"), "🔊": qsTr("Listen")
    })[glyph] || ""
    property color color: Theme.paper
    implicitWidth: Theme.touch * 1.2
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    scale: pressed ? 0.92 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }
    Accessible.role: Accessible.Button
    Accessible.name: name
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    background: Rectangle {
        radius: width / 2
        color: control.color
        border.width: 2 * Theme.u
        border.color: Theme.outline
        FocusRing { shown: control.visualFocus; radius: width / 2 }
    }
    contentItem: Glyph {
        glyph: control.glyph
        font.pixelSize: control.width * 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
