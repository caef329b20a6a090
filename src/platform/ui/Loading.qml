import QtQuick
import Facets.Ui

// The loading indicator: a veil over the screen with a bouncing trio of dots.
Rectangle {
    id: root
    anchors.fill: parent
    color: "#66FFFFFF"
    z: 90
    MouseArea { anchors.fill: parent }   // swallows taps while shown
    Row {
        anchors.centerIn: parent
        spacing: 18 * Theme.u
        Repeater {
            model: [Theme.coral, Theme.sun, Theme.mint]
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: 34 * Theme.u
                height: width
                radius: width / 2
                color: modelData
                SequentialAnimation on y {
                    running: root.visible
                    loops: Animation.Infinite
                    PauseAnimation { duration: index * 120 }
                    NumberAnimation { from: 0; to: -26 * Theme.u; duration: 260; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -26 * Theme.u; to: 0; duration: 260; easing.type: Easing.InQuad }
                    PauseAnimation { duration: (2 - index) * 120 }
                }
            }
        }
    }
}
