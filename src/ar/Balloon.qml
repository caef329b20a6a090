import QtQuick
import Facets.Ui

// A speech balloon over a 3D scene: a short sentence, popping in when shown.
Item {
    id: balloon
    property string text
    property string picture
    property color color: Theme.paper
    property bool tailLeft: true
    property bool tailUp: false   // the tail on top, for a balloon under what speaks

    visible: false
    width: Math.min(560 * Theme.u, row.implicitWidth + 60 * Theme.u)
    height: Math.max(Theme.touch * 1.3, row.implicitHeight + 40 * Theme.u)
    z: 25
    transformOrigin: tailUp ? Item.Top : tailLeft ? Item.BottomLeft : Item.BottomRight

    onVisibleChanged: if (visible) pop.restart()
    NumberAnimation on scale { id: pop; from: 0.3; to: 1; duration: 320; easing.type: Easing.OutBack }

    Rectangle {
        // the tail
        width: 34 * Theme.u; height: width
        rotation: 45
        color: balloon.color
        x: balloon.tailUp ? (balloon.width - width) / 2 : balloon.tailLeft ? 46 * Theme.u : balloon.width - 80 * Theme.u
        y: balloon.tailUp ? -height / 2 + 6 * Theme.u : balloon.height - height / 2 - 6 * Theme.u
        border.width: 3 * Theme.u
        border.color: Theme.shade
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2.4
        color: balloon.color
        border.width: 3 * Theme.u
        border.color: Theme.shade
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 14 * Theme.u
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: balloon.picture.length > 0
                text: balloon.picture
                font.family: Theme.emoji
                font.pixelSize: 44 * Theme.u
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 420 * Theme.u)
                text: balloon.text
                color: Theme.ink
                font.family: Theme.font
                font.bold: true
                font.pixelSize: Theme.bodySize * 1.1
                wrapMode: Text.WordWrap
            }
        }
    }
}

