import QtQuick
import Facets.Ui

// The app's mark: a cluster of coloured facets beside the word "Facets".
Item {
    id: logo
    property real size: 120 * Theme.u
    property bool spinning: false
    implicitWidth: gem.width + word.implicitWidth + size * 0.25
    implicitHeight: size

    Item {
        id: gem
        width: logo.size
        height: logo.size
        anchors.verticalCenter: parent.verticalCenter
        RotationAnimation on rotation {
            running: logo.spinning
            loops: Animation.Infinite
            from: 0; to: 360; duration: 9000
        }
        Repeater {
            model: [Theme.coral, Theme.sun, Theme.mint, Theme.ocean, Theme.grape, Theme.leaf]
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: gem.width * 0.42
                height: width
                radius: width * 0.28
                // A see-through colour, not opacity: as the same drawing as the
                // other rounded shapes, it costs no shader of its own on a first start.
                color: Qt.rgba(modelData.r, modelData.g, modelData.b, 0.92)
                x: gem.width / 2 - width / 2 + Math.cos(index * Math.PI / 3) * gem.width * 0.27
                y: gem.height / 2 - height / 2 + Math.sin(index * Math.PI / 3) * gem.height * 0.27
                rotation: 45 + index * 60
            }
        }
        Rectangle {
            width: gem.width * 0.26
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: Theme.paper
        }
    }
    Text {
        textFormat: Text.PlainText
        id: word
        anchors.left: gem.right
        anchors.leftMargin: logo.size * 0.25
        anchors.verticalCenter: parent.verticalCenter
        text: "Facets"
        color: Theme.ink
        font.family: Theme.font
        font.bold: true
        font.pixelSize: logo.size * 0.72
    }
}
