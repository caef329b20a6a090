import QtQuick
import Facets.Ui

// A hint card at the bottom of a page, closed by its cross.
Card {
    id: card
    property string picture: "💡"
    property string line
    signal close()

    width: Math.min(parent ? parent.width * 0.7 : 0, 1100 * Theme.u)
    height: Math.max(Theme.touch * 1.4, row.implicitHeight + 40 * Theme.u)
    z: 30
    Row {
        id: row
        x: 30 * Theme.u
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20 * Theme.u
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: card.picture
            font.family: Theme.emoji
            font.pixelSize: 54 * Theme.u
        }
        Body {
            anchors.verticalCenter: parent.verticalCenter
            width: card.width - 230 * Theme.u - speaker.width - 16 * Theme.u
            text: card.line
        }
    }
    SpeakButton {
        id: speaker
        says: card.line
        anchors.verticalCenter: parent.verticalCenter
        x: card.width - width - Theme.touch * 1.2 - 40 * Theme.u
    }
    IconButton {
        objectName: "btn_close_info"
        glyph: "✖️"
        anchors.verticalCenter: parent.verticalCenter
        x: card.width - width - 24 * Theme.u
        onClicked: card.close()
    }
}
