import QtQuick
import Facets.Core
import Facets.Vocabulary
import Facets.Ui

// An item of the board's single view. Children by index: 0 the frame (its
// child 0 is the picture, with `source`), 1 the card, 2 the play button,
// 3 the word (`text`), 4 the sound player (its `clip`). The card draws
// them all, and only while the item is `near` the page on screen: a board
// holds up to 98 of these.
Item {
    id: page
    property bool near: true
    // A picture of the student's own (the board sets it; it does not move
    // those pictures).
    property bool own: false
    readonly property bool tablet: Metrics.tablet
    readonly property real h: Metrics.height
    width: h * (tablet ? 0.5 : 0.64)
    height: h * (tablet ? 0.52 : 0.68)

    // 0: the frame
    Item {
        id: frame
        x: page.width * 0.07
        y: page.width * 0.06
        width: page.width * 0.86
        height: page.h * (page.tablet ? 0.37 : 0.46)
        // 0: the picture, centred in the frame. On tablets the board lowers
        // a shipped picture by H/7 and scales it to 0.9: it starts that much
        // higher and bigger, and ends centred at the size of an own one.
        Item {
            id: picture
            property url source
            property bool unavailable: false
            readonly property bool lowered: page.tablet && !page.own
            readonly property real side: Math.min(frame.width, frame.height) * (lowered ? 1.0 : 0.9)
            width: side
            height: side
            x: (frame.width - side) / 2
            y: (frame.height - side) / 2 - (lowered ? page.h / 7 : 0)
            Loader {
                anchors.fill: parent
                active: page.near
                sourceComponent: PictureView {
                    source: picture.source
                    unavailable: picture.unavailable
                    Accessible.role: Accessible.Graphic
                    Accessible.name: word.text
                }
            }
        }
    }
    // 1: the card, with the frame's background, the play button's face and
    // the word
    Loader {
        anchors.fill: parent
        z: -1
        active: page.near
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: page.width * 0.025
                radius: page.width * 0.08
                color: Theme.shade
            }
            Rectangle {
                anchors.fill: parent
                anchors.bottomMargin: page.width * 0.02
                radius: page.width * 0.08
                color: Theme.paper
            }
            Rectangle {
                x: frame.x
                y: frame.y
                width: frame.width
                height: frame.height
                radius: page.width * 0.06
                color: Theme.paperTint
            }
            Rectangle {
                id: playFace
                x: play.x
                y: play.y
                width: play.width
                height: play.height
                scale: tap.pressed ? 0.92 : 1
                radius: width / 2
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Listen to %1").arg(word.text)
                Keys.onReturnPressed: play.clicked()
                Keys.onEnterPressed: play.clicked()
                Keys.onSpacePressed: play.clicked()
                TapHandler { id: tap; onTapped: play.clicked() }
                FocusRing { shown: playFace.activeFocus; radius: width / 2 + 7 * Theme.u }
                color: tap.pressed ? Theme.darker(Theme.sun) : Theme.sun
                border.width: 2 * Theme.u
                border.color: Theme.outline
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: "🔊"
                    font.family: Theme.emoji
                    font.pixelSize: play.width * 0.46
                }
            }
            Text {
                textFormat: Text.PlainText
                x: word.x
                y: word.y
                width: word.width
                height: word.height
                text: word.text
                color: Theme.ink
                font.family: Theme.font
                font.bold: true
                // A long word shrinks, then takes a second line.
                font.pixelSize: page.height * 0.085
                minimumPixelSize: page.height * 0.045
                fontSizeMode: Text.Fit
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
        }
    }
    // 2: the play button
    // (its face, which takes the taps and the keys, is made with the card)
    Item {
        id: play
        objectName: "btn_play"
        signal clicked()
        width: Math.max(Theme.touch, page.height * 0.14)
        height: width
        x: page.width - width - page.width * 0.07
        y: frame.y + frame.height + (page.height - frame.y - frame.height - height) / 2
    }
    // 3: the word
    Item {
        id: word
        property string text
        x: frame.x
        width: play.x - x - page.width * 0.03
        y: frame.y + frame.height
        height: page.height - y - page.width * 0.03
    }
    // 4: the sound player
    Item {
        property url clip
    }
}
