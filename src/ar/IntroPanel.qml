import QtQuick
import Facets.Ui

// The panel an activity opens with: a picture, a title, a line and a start
// button over a soft veil.
Rectangle {
    id: panel
    property string picture
    property string title
    property string line
    property string buttonText: qsTr("Let's go!")
    signal start()

    anchors.fill: parent
    color: Theme.veil
    z: 40
    MouseArea { anchors.fill: parent }   // the scene waits behind the panel

    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(panel.width * 0.72, 980 * Theme.u)
        height: column.implicitHeight + 80 * Theme.u
        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36 * Theme.u
            width: card.width - 90 * Theme.u
            spacing: 20 * Theme.u
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: panel.picture
                font.family: Theme.emoji
                font.pixelSize: 110 * Theme.u
                SequentialAnimation on y {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: -14 * Theme.u; duration: 500; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -14 * Theme.u; to: 0; duration: 500; easing.type: Easing.InQuad }
                }
            }
            Title {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: panel.title
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16 * Theme.u
                Body {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, column.width - speaker.width - 16 * Theme.u)
                    horizontalAlignment: Text.AlignHCenter
                    text: panel.line
                    color: Theme.inkSoft
                }
                SpeakButton {
                    id: speaker
                    anchors.verticalCenter: parent.verticalCenter
                    says: panel.line
                }
            }
            FButton {
                objectName: "btn_start"
                anchors.horizontalCenter: parent.horizontalCenter
                text: panel.buttonText
                glyph: "🚀"
                color: Theme.coral
                size: Theme.headSize
                onClicked: panel.start()
            }
        }
    }
}
