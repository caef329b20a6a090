import QtQuick
import Facets.Core
import Facets.Vocabulary
import Facets.Ui

// A card of the vocabulary menu. Its children are used by index: 0 the
// highlight shown when the card is tapped, 1 and 2 decorations, 3 the
// icon, 4 the label (which the menu moves 20 px left).
Item {
    id: card
    signal clicked()
    readonly property int number: parseInt(objectName.replace("grp", "")) || 0
    readonly property color color: [Theme.ocean, Theme.coral, Theme.mint, Theme.grape, Theme.sun, Theme.leaf][number % 6]
    readonly property int columns: Metrics.tablet ? 3 : 3
    width: (Metrics.width * 0.9 - 2 * Theme.gap - (columns - 1) * Theme.gap) / columns
    height: 132 * Theme.u

    // 0: the highlight
    Rectangle {
        anchors.fill: parent
        anchors.margins: -6 * Theme.u
        radius: Theme.radius + 6 * Theme.u
        color: "transparent"
        border.width: 8 * Theme.u
        border.color: Theme.sun
        z: 3
    }
    // 1, 2: decorations
    Text { textFormat: Text.PlainText; text: "⭐"; font.family: Theme.emoji; font.pixelSize: 30 * Theme.u; x: card.width - 44 * Theme.u; y: 4 * Theme.u; z: 2 }
    Text { textFormat: Text.PlainText; text: "✨"; font.family: Theme.emoji; font.pixelSize: 26 * Theme.u; x: card.width - 80 * Theme.u; y: 8 * Theme.u; z: 2 }
    // 3: the icon
    Image {
        x: 18 * Theme.u
        y: (card.height - 8 * Theme.u - height) / 2
        width: 96 * Theme.u
        height: width
        z: 2
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: false
    }
    // 4: the label
    Text {
        id: label
        textFormat: Text.PlainText
        x: 146 * Theme.u
        width: card.width - x - 4 * Theme.u
        height: card.height - 8 * Theme.u
        z: 2
        color: Theme.ink
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.bodySize
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallSize
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        verticalAlignment: Text.AlignVCenter
    }

    // The card itself, behind its children.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8 * Theme.u
        radius: Theme.radius
        color: Theme.darker(card.color)
        z: -1
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 8 * Theme.u
        radius: Theme.radius
        color: tap.pressed ? Theme.paperPressed : Theme.paper
        border.width: 3 * Theme.u
        border.color: card.color
        z: -1
        FocusRing { shown: card.activeFocus; radius: Theme.radius + 7 * Theme.u }
        Rectangle {
            x: 12 * Theme.u
            width: 112 * Theme.u
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.lighter(card.color, 1.55)
        }
    }
    scale: tap.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Keys.onEnterPressed: card.clicked()
    Keys.onReturnPressed: card.clicked()
    Keys.onSpacePressed: card.clicked()
    TapHandler { id: tap; onTapped: card.clicked() }
}
