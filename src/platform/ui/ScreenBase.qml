import QtQuick
import Facets.Ui

// The root of every screen: fills the window and paints the friendly sky
// background with a few soft clouds and a hill.
Item {
    id: root
    property string screenName
    property color topColor: Theme.sky
    property color bottomColor: Theme.skyDeep
    property bool hill: true
    // The sky as pictures of the kit (platform/kit_pictures.h): one pipeline
    // for all of it, as the boot screen's first frame wants.
    property bool pictured: false
    // Off while an opaque 3D scene covers the screen: none of the sky would
    // show, and software rendering would still pay for painting it.
    property bool backdrop: true

    Image {
        visible: root.backdrop && root.pictured
        anchors.fill: parent
        source: root.pictured ? "image://kit/sky/" + root.topColor.toString().slice(1) + "/" + root.bottomColor.toString().slice(1) : ""
        sourceSize.width: 5
        sourceSize.height: 255
    }
    Rectangle {
        visible: root.backdrop && !root.pictured
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: root.topColor }
            GradientStop { position: 1; color: root.bottomColor }
        }
    }
    Repeater {
        model: [[0.08, 0.10, 1.0], [0.78, 0.06, 0.8], [0.55, 0.20, 0.6]]
        delegate: Item {
            required property var modelData
            visible: root.backdrop
            x: root.width * modelData[0]
            y: root.height * modelData[1]
            width: 220 * Theme.u * modelData[2]
            height: width * 0.45
            // See-through white rather than opacity: no shader of its own on a first start.
            readonly property color cloud: Qt.rgba(Theme.paper.r, Theme.paper.g, Theme.paper.b, 0.85)
            Rectangle { visible: !root.pictured; x: 0; y: parent.height * 0.35; width: parent.width; height: parent.height * 0.65; radius: height / 2; color: parent.cloud }
            Rectangle { visible: !root.pictured; x: parent.width * 0.18; y: 0; width: parent.width * 0.42; height: width; radius: width / 2; color: parent.cloud }
            Rectangle { visible: !root.pictured; x: parent.width * 0.45; y: parent.height * 0.15; width: parent.width * 0.34; height: width; radius: width / 2; color: parent.cloud }
            Image {
                visible: root.pictured
                anchors.fill: parent
                // Sized by the parent's own bindings, which hold before the picture is
                // first asked for (an anchored size comes later): asked for once, at
                // its size; the painter makes no empty picture.
                sourceSize.width: Math.ceil(parent.width)
                sourceSize.height: Math.ceil(parent.height)
                source: root.pictured && parent.width > 0 && parent.height > 0 ? "image://kit/cloud/" + parent.cloud.toString().slice(1) : ""
            }
        }
    }
    Rectangle {
        visible: root.backdrop && root.hill
        width: root.width * 1.6
        height: width
        radius: width / 2
        x: -root.width * 0.3
        y: root.height * 0.86
        color: Theme.hill
    }
    Rectangle {
        visible: root.backdrop && root.hill
        width: root.width * 1.2
        height: width
        radius: width / 2
        x: root.width * 0.35
        y: root.height * 0.90
        color: Theme.hillDeep
    }
}
