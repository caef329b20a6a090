import QtQuick
import Facets.Ui

// A profile button of the chooser, in the list's own units. Its first child
// is the label.
Item {
    id: button
    signal clicked()
    readonly property alias text: label.text
    width: 900
    height: 420
    property color color: Theme.ocean

    // 0: the label
    Text {
        textFormat: Text.PlainText
        id: label
        x: 330
        width: parent.width - 370
        height: parent.height - 24
        text: ""
        color: Theme.ink
        font.family: Theme.font
        font.bold: true
        font.pixelSize: 70
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 3
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        z: 2
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 24
        radius: 90
        color: Theme.shade
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 24
        radius: 90
        color: tap.pressed ? Theme.paperPressed : Theme.paper
        border.width: button.activeFocus ? 16 : 0
        border.color: Theme.sun
    }
    Rectangle {
        x: 50
        width: 240
        height: 240
        radius: 120
        y: (parent.height - 24 - height) / 2
        color: button.color
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "🧒"
            font.family: Theme.emoji
            font.pixelSize: 140
        }
    }
    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    TapHandler { id: tap; onTapped: button.clicked() }
}
