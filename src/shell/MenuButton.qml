import QtQuick
import Facets.Ui

// An activity button of the main menu. Its first child is the picture, which
// the menu scales and moves; `go` (0 or 1) is its animation parameter.
Item {
    id: button
    property int go: 0
    property string picture
    property string label
    property color color: Theme.ocean
    property bool mirrored: false      // picture on the right
    property real inset: 0             // the picture's start further in from its outer side
    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    // 0: the picture
    Item {
        id: badge
        z: 2
        width: button.height * 0.9
        height: width
        x: button.mirrored ? button.width - width - button.height * 0.08 - button.inset : button.height * 0.08 + button.inset
        y: (button.height - height) / 2
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.paper
            border.width: 6 * Theme.u
            border.color: button.color
        }
        Text {
            textFormat: Text.PlainText
            id: emoji
            anchors.centerIn: parent
            text: button.picture
            font.family: Theme.emoji
            font.pixelSize: parent.width * 0.56
            transformOrigin: Item.Bottom
        }
        SequentialAnimation {
            running: button.go === 1
            loops: Animation.Infinite
            onStopped: { emoji.rotation = 0; emoji.scale = 1 }
            ParallelAnimation {
                NumberAnimation { target: emoji; property: "scale"; to: 1.18; duration: 260; easing.type: Easing.OutBack }
                NumberAnimation { target: emoji; property: "rotation"; to: -10; duration: 260 }
            }
            NumberAnimation { target: emoji; property: "rotation"; to: 10; duration: 320; easing.type: Easing.InOutSine }
            NumberAnimation { target: emoji; property: "rotation"; to: -6; duration: 280; easing.type: Easing.InOutSine }
            ParallelAnimation {
                NumberAnimation { target: emoji; property: "scale"; to: 1; duration: 260; easing.type: Easing.InOutQuad }
                NumberAnimation { target: emoji; property: "rotation"; to: 0; duration: 260 }
            }
            PauseAnimation { duration: 400 }
        }
    }
    // 1: the card
    Item {
        anchors.fill: parent
        scale: tap.pressed ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 10 * Theme.u
            radius: Theme.radius
            color: Theme.darker(button.color)
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 10 * Theme.u
            radius: Theme.radius
            color: button.color
            FocusRing { shown: button.activeFocus; radius: Theme.radius + 7 * Theme.u }
        }
        // The word fills the card beside the picture, wherever the menu moves it.
        Text {
            textFormat: Text.PlainText
            readonly property real gap: 24 * Theme.u
            x: button.mirrored ? gap : Math.max(gap, badge.x + badge.width + gap)
            width: button.mirrored ? Math.min(button.width, badge.x) - 2 * gap
                                   : button.width - x - gap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.smallSize
            height: parent.height - 10 * Theme.u
            text: button.label
            color: Theme.textOn(button.color)
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.headSize
            wrapMode: Text.WordWrap
            horizontalAlignment: button.mirrored ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }
    TapHandler { id: tap; onTapped: button.clicked() }
}
