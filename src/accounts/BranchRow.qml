import QtQuick
import Facets.Ui

// A captioned line of the branch selection: a picture, a word and the
// drop-down list given as its content.
Item {
    id: row
    property string caption
    property string glyph
    default property alias content: slot.data
    width: parent ? parent.width : 600 * Theme.u
    height: Math.max(Theme.touch, Theme.bodySize * 2.6)
    Text {
        textFormat: Text.PlainText
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        text: row.glyph
        font.family: Theme.emoji
        font.pixelSize: Theme.headSize
    }
    Text {
        textFormat: Text.PlainText
        id: word
        anchors.verticalCenter: parent.verticalCenter
        x: picture.width + 14 * Theme.u
        width: 150 * Theme.u
        text: row.caption
        color: Theme.ink
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.bodySize
    }
    Item {
        id: slot
        x: word.x + word.width + 10 * Theme.u
        width: row.width - x
        height: row.height
    }
}
