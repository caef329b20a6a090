import QtQuick
import Facets.Ui

// A checkpoint: a big card with its number and picture.
Item {
    id: button
    property int number: 1
    property string picture
    property color color: Theme.ocean
    property bool opened: false  // already opened on this device
    signal clicked()
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Checkpoint %1").arg(number)
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
    FocusRing { shown: button.activeFocus; radius: Theme.radius * 1.4 + 7 * Theme.u }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 12 * Theme.u
        radius: Theme.radius * 1.4
        color: Theme.darker(button.color)
    }
    Rectangle {
        id: face
        anchors.fill: parent
        anchors.bottomMargin: 12 * Theme.u
        radius: Theme.radius * 1.4
        color: button.color
        scale: tap.pressed ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }
        Column {
            anchors.centerIn: parent
            spacing: 10 * Theme.u
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: face.width * 0.62
                height: width
                radius: width / 2
                color: Theme.paper
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: button.picture
                    font.family: Theme.emoji
                    font.pixelSize: parent.width * 0.52
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Checkpoint")
                color: Theme.textOn(button.color)
                font.family: Theme.font
                font.bold: true
                font.pixelSize: Theme.bodySize
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.number
                color: Theme.textOn(button.color)
                font.family: Theme.font
                font.bold: true
                font.pixelSize: Theme.titleSize * 1.2
            }
        }
    }
    // A tick on the card's corner once it was opened here.
    Rectangle {
        objectName: "opened_mark"
        visible: button.opened
        anchors.right: face.right
        anchors.top: face.top
        anchors.margins: -10 * Theme.u
        width: 64 * Theme.u
        height: width
        radius: width / 2
        color: Theme.paper
        border.width: 4 * Theme.u
        border.color: Theme.leaf
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "✔"
            color: Theme.leaf
            font.bold: true
            font.pixelSize: parent.width * 0.55
        }
    }
    TapHandler { id: tap; onTapped: button.clicked() }
}
