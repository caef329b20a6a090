import QtQuick
import Facets.Ui

// A place option of the full login. Child 0 is its normal look, child 1 its
// selected look (shown while `selected`); the picture and the word sit on
// top of both, the focus ring over everything.
Item {
    id: option
    property string picture
    property string label
    property color color: Theme.ocean
    property bool selected: false
    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Keys.onReturnPressed: option.clicked()
    Keys.onEnterPressed: option.clicked()
    Keys.onSpacePressed: option.clicked()
    scale: tap.pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }

    // 0: normal look
    Item {
        anchors.fill: parent
        visible: !option.selected
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 8 * Theme.u
            radius: Theme.radius
            color: Theme.shade
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 6 * Theme.u
            radius: Theme.radius
            color: Theme.paper
            border.width: 3 * Theme.u
            border.color: option.color
        }
    }
    // 1: selected look
    Item {
        id: selectedLook
        objectName: "selected_look"
        anchors.fill: parent
        visible: option.selected
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 8 * Theme.u
            radius: Theme.radius
            color: Theme.darker(option.color)
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 6 * Theme.u
            radius: Theme.radius
            color: option.color
            border.width: 5 * Theme.u
            border.color: Theme.sun
        }
        Rectangle {
            width: 40 * Theme.u
            height: width
            radius: width / 2
            x: parent.width - width - 12 * Theme.u
            y: 12 * Theme.u
            color: Theme.sun
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "✔"
                color: Theme.textOn(Theme.sun)
                font.pixelSize: parent.height * 0.6
                font.bold: true
            }
        }
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -3 * Theme.u
        spacing: 6 * Theme.u
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: option.picture
            font.family: Theme.emoji
            font.pixelSize: Math.min(option.height * 0.42, option.width * 0.3)
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            width: option.width - 24 * Theme.u
            horizontalAlignment: Text.AlignHCenter
            text: option.label
            color: option.selected ? Theme.textOn(option.color) : Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.bodySize
            wrapMode: Text.WordWrap
        }
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: option.clicked()
    }
    FocusRing { shown: option.activeFocus; radius: Theme.radius + 7 * Theme.u }
}
