import QtQuick
import Facets.Ui

// The panel that tells the student a part is won.
Item {
    id: party
    property string title
    property string message
    property string buttonText
    property string buttonName
    signal go()
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false
    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.veil }
    Card {
        anchors.centerIn: parent
        width: Math.min(party.width * 0.7, 900 * Theme.u)
        height: 480 * Theme.u
        Column {
            anchors.centerIn: parent
            spacing: 18 * Theme.u
            Glyph {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: "🎉🏅🎉"
                font.pixelSize: 96 * Theme.u
                SequentialAnimation on scale {
                    running: party.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 1.12; duration: 500; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 1.12; to: 1; duration: 500; easing.type: Easing.InOutQuad }
                }
            }
            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: party.title
            }
            Body {
                anchors.horizontalCenter: parent.horizontalCenter
                text: party.message
                color: Theme.inkSoft
            }
            FButton {
                objectName: party.buttonName
                anchors.horizontalCenter: parent.horizontalCenter
                text: party.buttonText
                glyph: "⭐"
                color: Theme.mint
                onClicked: party.go()
            }
        }
    }
}
