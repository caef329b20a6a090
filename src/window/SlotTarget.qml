import QtQuick
import Facets.Ui

// A drop slot: a picture with a dashed place for a word under it. `fits`
// names the word object that belongs to the picture.
Item {
    id: target
    property string glyph
    property string fits
    property color color: Theme.ocean
    width: 220 * Theme.u
    height: 62 * Theme.u
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: 14 * Theme.u
        width: 170 * Theme.u
        height: width
        radius: 34 * Theme.u
        color: target.color
        Glyph {
            anchors.centerIn: parent
            glyph: target.glyph
            font.pixelSize: 96 * Theme.u
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.mist
        border.width: 3 * Theme.u
        border.color: target.color
    }
}
