import QtQuick
import Facets.Ui

// A switch of a quiz: child 0 its track, child 1 its on-mark (shown when
// the switch is on). A tap calls `toggled`; the controller flips the mark.
Item {
    id: sw
    signal toggled()
    width: 92 * Theme.u
    height: 50 * Theme.u

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: onMark.visible ? Theme.leaf : Theme.neutral
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Rectangle {
        id: onMark
        visible: false
        x: sw.width - width - 5 * Theme.u
        y: 5 * Theme.u
        width: sw.height - 10 * Theme.u
        height: width
        radius: width / 2
        color: Theme.paper
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "✔"
            color: Theme.leaf
            font.pixelSize: parent.height * 0.6
            font.bold: true
        }
    }
    Rectangle {
        visible: !onMark.visible
        x: 5 * Theme.u
        y: 5 * Theme.u
        width: sw.height - 10 * Theme.u
        height: width
        radius: width / 2
        color: Theme.paper
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8 * Theme.u
        onClicked: sw.toggled()
    }
}
