import QtQuick
import Facets.Ui

// A big button of the AR menu: a bouncing picture over a title and a line.
Item {
    id: card
    property string picture
    property string title
    property string line
    property color color: Theme.grape
    // The title's size: the largest at which it fits on one line (`fitSize`),
    // or the menu's one size for all its cards.
    readonly property real fitSize: Math.max(Theme.smallSize, Math.min(Theme.headSize, Theme.headSize * words.width / Math.max(1, titleWidth.advanceWidth)))
    property real titleSize: fitSize
    signal clicked()

    activeFocusOnTab: true
    Keys.onReturnPressed: card.clicked()
    Keys.onSpacePressed: card.clicked()
    scale: tap.pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 12 * Theme.u
        radius: Theme.radius * 1.4
        color: Theme.darker(card.color)
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 12 * Theme.u
        radius: Theme.radius * 1.4
        color: card.color
        border.width: card.activeFocus ? 6 * Theme.u : 0
        border.color: Theme.sun
    }
    // The picture and the words, centred in the card.
    Rectangle {
        id: badge
        width: Math.min(card.width * 0.62, card.height * 0.46)
        height: width
        radius: width / 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: (card.height - 12 * Theme.u - badge.height - words.height - 22 * Theme.u) / 2
        color: Theme.paper
        Text {
            textFormat: Text.PlainText
            id: emoji
            anchors.centerIn: parent
            text: card.picture
            font.family: Theme.emoji
            font.pixelSize: badge.width * 0.52
            SequentialAnimation on rotation {
                loops: Animation.Infinite
                NumberAnimation { to: -8; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: 8; duration: 700; easing.type: Easing.InOutSine }
            }
        }
    }
    Column {
        id: words
        anchors.horizontalCenter: parent.horizontalCenter
        y: badge.y + badge.height + 22 * Theme.u
        width: card.width - 48 * Theme.u
        spacing: 10 * Theme.u
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.title
            color: Theme.textOn(card.color)
            font.family: Theme.font
            font.bold: true
            font.pixelSize: card.titleSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallSize
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.line
            color: Theme.textOn(card.color)
            opacity: 0.92
            font.family: Theme.font
            font.pixelSize: Math.max(Theme.leastReading, Theme.smallSize * 1.15)
            wrapMode: Text.WordWrap
        }
    }
    TextMetrics {
        id: titleWidth
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.headSize
        text: card.title
    }
    TapHandler { id: tap; onTapped: card.clicked() }
}
