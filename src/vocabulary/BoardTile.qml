import QtQuick
import Facets.Core
import Facets.Vocabulary
import Facets.Ui

// An item of the board's grid view: a button whose own image (`source`) is
// the item's picture. The board scales it to 0.6 and turns a picture of the
// student's own as a whole. Its looks are made only while it is `near` the
// part of the strip on screen: a board holds up to 99 of these.
Item {
    id: tile
    signal clicked()
    property url source
    property bool unavailable: false
    // What a screen reader says: the item's word (set by the board).
    property string word
    property bool near: true
    width: Metrics.height * (Metrics.tablet ? 0.52 : 0.41)
    height: width

    Loader {
        anchors.fill: parent
        active: tile.near
        // The face takes the taps and the keys: a board holds up to 99 tiles,
        // and only those near the page on screen have one.
        sourceComponent: Item {
            id: tileFace
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: adds ? qsTr("Add a word") : tile.word
            Keys.onEnterPressed: tile.clicked()
            Keys.onReturnPressed: tile.clicked()
            Keys.onSpacePressed: tile.clicked()
            TapHandler { id: tap; onTapped: tile.clicked() }
            readonly property bool adds: String(tile.source).indexOf("mycard_img") >= 0
            readonly property int number: parseInt(tile.objectName.replace("item", "")) || 1
            readonly property color color: adds ? Theme.sun
                : [Theme.ocean, Theme.coral, Theme.mint, Theme.grape, Theme.leaf][(number - 1) % 5]
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: tile.width * 0.035
                radius: tile.width * 0.14
                color: Theme.darker(parent.color)
            }
            Rectangle {
                id: face
                anchors.fill: parent
                anchors.bottomMargin: tile.width * 0.035
                radius: tile.width * 0.14
                color: tap.pressed ? Theme.paperPressed : Theme.paper
                border.width: tile.width * 0.035
                border.color: parent.color
            }
            FocusRing { shown: tileFace.activeFocus; radius: tile.width * 0.14 + 7 * Theme.u }
            PictureView {
                x: face.width * 0.1
                y: face.height * 0.08
                width: face.width * 0.8
                height: word.y - face.height * 0.01 - y
                source: tile.source
                unavailable: tile.unavailable
            }
            // The word under its picture (a long one shrinks, then takes a
            // second line). The board draws the tile scaled down: the floor
            // holds as drawn, and two lines at the floor always have room.
            Text {
                id: word
                objectName: "tile_word"
                textFormat: Text.PlainText
                x: face.width * 0.06
                y: face.height * 0.96 - height
                width: face.width * 0.88
                height: Math.max(face.height * 0.25, 2.5 * minimumPixelSize)
                text: parent.adds ? qsTr("Add a word") : tile.word
                color: Theme.ink
                font.family: Theme.font
                font.bold: true
                font.pixelSize: Math.max(Theme.leastText / tile.scale, tile.width * 0.1)
                minimumPixelSize: Math.ceil(Theme.leastText / tile.scale)
                fontSizeMode: Text.Fit
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
