import QtQuick
import Facets.Ui

// A sub-panel of the e-mail entry: a picture and a few words for the kind of
// school the student chose, with room for a button below the words.
Item {
    id: note
    property string glyph
    property string text
    default property alias extra: more.data
    x: 40 * Theme.u
    y: 30 * Theme.u
    width: parent ? parent.width - 80 * Theme.u : 800 * Theme.u
    height: 150 * Theme.u
    Rectangle {
        id: badge
        width: 110 * Theme.u
        height: width
        radius: width / 2
        color: Theme.sky
        anchors.verticalCenter: parent.verticalCenter
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: note.glyph
            font.family: Theme.emoji
            font.pixelSize: 60 * Theme.u
        }
    }
    Column {
        x: badge.width + 26 * Theme.u
        width: note.width - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10 * Theme.u
        Body { width: parent.width; text: note.text }
        Row { id: more }
    }
}
