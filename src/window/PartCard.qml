import QtQuick
import QtQuick.Controls.Basic
import Facets.Ui

// A part of the lesson on the stamp board: its stamp sits at the top (the
// board's stamps lie over it), its name below, and a tap opens it.
AbstractButton {
    id: card
    property string letter
    property string label
    property color color: Theme.ocean
    property real stampSide: 100
    property string picture
    scale: pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }
    background: Card { color: Theme.paper }
    // The Go button's words, measured outside the deferred content item.
    TextMetrics {
        id: goWords
        text: qsTr("Go!") + " ▶"
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.bodySize
    }
    contentItem: Item {
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.stampSide + 30 * Theme.u
            text: qsTr("Part %1").arg(card.letter)
            color: Qt.darker(card.color, 1.6)  // reads on the white card
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.bodySize
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.stampSide + 66 * Theme.u
            width: card.width - 16 * Theme.u
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.label
            color: Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.smallSize
        }
        // The part's picture where the card leaves room for it; a picture
        // squeezed to a dot is left out.
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.stampSide + 100 * Theme.u + (card.height - card.stampSide - 100 * Theme.u - Theme.touch - 30 * Theme.u - height) / 2
            visible: font.pixelSize >= 28
            text: card.picture
            font.family: Theme.emoji
            font.pixelSize: Math.min(card.width * 0.42, Math.max(10, card.height - card.stampSide - Theme.touch - 150 * Theme.u))
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22 * Theme.u
            // Wide enough for the words with room at their ends, within the card.
            width: Math.min(card.width - 16 * Theme.u, Math.max(card.width * 0.7, goWords.advanceWidth + height))
            height: Theme.touch * 0.8
            radius: height / 2
            color: card.color
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: goWords.text
                color: Theme.textOn(card.color)
                font.family: Theme.font
                font.bold: true
                font.pixelSize: Theme.bodySize
            }
        }
    }
}
