import QtQuick
import Facets.Ui

// A profile button of the chooser, in the list's own units (the chooser
// sets its size and `px`, one screen pixel in list units). Its first child
// holds the label the chooser sets; the button shows it so that it breaks
// after the "@" and never inside a word. Each child has a colour and an
// initial of their own, from their identifier.
Item {
    id: button
    signal clicked()
    property real px: 1
    width: 900
    height: 420

    // 0: the label
    Item {
        id: label
        property string text: ""
    }
    readonly property string shown: label.text
    readonly property alias text: label.text
    readonly property color color: Theme.studentColor(shown)
    readonly property string initial: Theme.studentInitial(shown)

    Accessible.role: Accessible.Button
    Accessible.name: shown
    activeFocusOnTab: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 10 * button.px
        radius: height * 0.22
        color: Theme.shade
    }
    Rectangle {
        id: face
        anchors.fill: parent
        anchors.bottomMargin: 8 * button.px
        radius: height * 0.22
        color: tap.pressed ? Theme.paperPressed : Theme.paper
        border.width: 4 * button.px
        border.color: button.color
        FocusRing { shown: button.activeFocus; radius: face.radius + 7 * button.px; anchors.margins: -7 * button.px; border.width: 4 * button.px }
    }
    // Wide buttons put the avatar beside the name, tall ones above it.
    readonly property bool tall: face.height > face.width * 0.5
    Rectangle {
        id: avatar
        width: button.tall ? face.height * 0.46 : face.height * 0.68
        height: width
        radius: width / 2
        x: button.tall ? (face.width - width) / 2 : face.height * 0.16
        y: button.tall ? face.height * 0.1 : (face.height - height) / 2
        color: button.color
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: button.initial
            color: Theme.textOn(button.color)
            font.family: Theme.font
            font.bold: true
            font.pixelSize: avatar.height * 0.52
        }
    }
    Text {
        textFormat: Text.PlainText
        x: button.tall ? face.width * 0.06 : avatar.x + avatar.width + face.height * 0.14
        y: button.tall ? avatar.y + avatar.height + face.height * 0.03 : 0
        width: button.tall ? face.width * 0.88 : face.width - x - face.height * 0.16
        height: button.tall ? face.height - y - face.height * 0.06 : face.height
        // A zero-width space after the "@" is where the line may break.
        text: button.shown.replace("@", "@\u200B")
        color: Theme.ink
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.bodySize * 1.15 * button.px
        minimumPixelSize: Theme.leastText * button.px
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        horizontalAlignment: button.tall ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    TapHandler { id: tap; onTapped: button.clicked() }
}
