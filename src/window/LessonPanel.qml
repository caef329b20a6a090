import QtQuick
import Facets.Ui

// A full-screen panel of the lesson over the stamp board: a soft
// background, a title and a back button; taps never reach the board below.
Item {
    id: panel
    property string title
    property color accent: Theme.ocean
    property bool backButton: true
    signal back()
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false

    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paper }
            GradientStop { position: 1; color: Theme.sky }
        }
    }
    Rectangle {
        width: parent.width
        height: 96 * Theme.u
        color: panel.accent
    }
    BackButton {
        visible: panel.backButton
        onClicked: panel.back()
    }
    Text {
        textFormat: Text.PlainText
        x: 120 * Theme.u
        width: parent.width - 240 * Theme.u
        height: 96 * Theme.u
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        text: panel.title
        color: Theme.textOn(panel.accent)
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.headSize
        elide: Text.ElideRight
    }
}
