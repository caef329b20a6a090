import QtQuick
import Facets.Ui

// The loading indicator: a veil over the screen with a bouncing trio of dots.
// With `modal: false` it is a small badge that leaves the screen usable.
Rectangle {
    id: root
    property bool modal: true
    // The dots as pictures of the kit (platform/kit_pictures.h), as the boot screen wants.
    property bool pictured: false
    // Where the badge's centre sits: by default low in the middle.
    property real badgeX: width / 2
    property real badgeY: height - 90 * Theme.u
    anchors.fill: parent
    color: modal ? Theme.mist : "transparent"
    z: 90
    MouseArea { anchors.fill: parent; enabled: root.modal }   // swallows taps while shown
    Rectangle {
        visible: !root.modal
        anchors.centerIn: dots
        width: dots.width + 60 * Theme.u
        height: 90 * Theme.u
        radius: height / 2
        color: Theme.paper
        opacity: 0.9
    }
    Row {
        id: dots
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.modal ? 0 : root.badgeX - root.width / 2
        anchors.verticalCenterOffset: root.modal ? 0 : root.badgeY - root.height / 2
        spacing: 18 * Theme.u
        Repeater {
            model: [Theme.coral, Theme.sun, Theme.mint]
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: 34 * Theme.u
                height: width
                radius: width / 2
                color: root.pictured ? "transparent" : modelData
                Image {
                    visible: root.pictured
                    anchors.fill: parent
                    // Sized by the parent's own bindings, which hold before the picture is
                    // first asked for (an anchored size comes later): asked for once, at
                    // its size; the painter makes no empty picture.
                    sourceSize.width: Math.ceil(parent.width)
                    sourceSize.height: Math.ceil(parent.height)
                    source: root.pictured && parent.width > 0 && parent.height > 0 ? "image://kit/dot/" + modelData.toString().slice(1) : ""
                }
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
