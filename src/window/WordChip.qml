import QtQuick
import Facets.Ui

// A word with its picture, for the word boxes beside the texts.
Rectangle {
    id: chip
    property string glyph
    property string word
    property bool header: false
    width: 200 * Theme.u
    height: 54 * Theme.u
    radius: height / 2
    color: chip.header ? Theme.grape : Theme.paper
    border.width: chip.header ? 0 : 2 * Theme.u
    border.color: Theme.skyDeep
    Row {
        anchors.centerIn: parent
        spacing: 10 * Theme.u
        Glyph {
            glyph: chip.glyph
            font.pixelSize: 28 * Theme.u
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            text: chip.word
            color: chip.header ? Theme.paper : Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.smallSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
