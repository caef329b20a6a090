import QtQuick
import Facets.Ui

// A switch of a quiz: child 0 its track, child 1 its on-mark (shown while
// `on`). A tap calls `toggled`; the controller flips `on`.
// `wrong` rings it in red and shakes it, while a checked answer shows which
// switches are not right yet.
Item {
    id: sw
    property bool on: false
    property bool wrong: false
    signal toggled()
    onWrongChanged: if (wrong) shake.restart()
    SequentialAnimation {
        id: shake
        NumberAnimation { target: sw; property: "rotation"; to: -8; duration: 60 }
        NumberAnimation { target: sw; property: "rotation"; to: 8; duration: 90 }
        NumberAnimation { target: sw; property: "rotation"; to: -5; duration: 80 }
        NumberAnimation { target: sw; property: "rotation"; to: 0; duration: 70 }
    }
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
        visible: sw.on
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
    Rectangle {
        objectName: "wrong_ring"
        visible: sw.wrong
        anchors.fill: parent
        anchors.margins: -7 * Theme.u
        radius: height / 2
        color: "transparent"
        border.width: 5 * Theme.u
        border.color: Theme.danger
    }
    MouseArea {
        // Wider than the track, but not into the rows above and below.
        anchors.fill: parent
        anchors.leftMargin: -8 * Theme.u
        anchors.rightMargin: -8 * Theme.u
        anchors.topMargin: -3 * Theme.u
        anchors.bottomMargin: -3 * Theme.u
        onClicked: sw.toggled()
    }
}
