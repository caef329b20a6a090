import QtQuick
import Facets.Ui

// The app's mark: a cluster of coloured facets beside the word "Facets".
Item {
    id: logo
    property real size: 120 * Theme.u
    property bool spinning: false
    // Drawn as pictures of the kit (platform/kit_pictures.h): one pipeline
    // for the whole mark and no font looked up, as the boot screen wants.
    property bool pictured: false
    readonly property int wordSize: Math.floor(size * 0.72)  // whole pixels, as a Text's font takes them
    readonly property var colours: [Theme.coral, Theme.sun, Theme.mint, Theme.ocean, Theme.grape, Theme.leaf]
    implicitWidth: gem.width + (pictured ? wordPicture.implicitWidth : word.implicitWidth) + size * 0.25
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
        Image {
            visible: logo.pictured
            anchors.centerIn: parent
            width: gem.width * 1.2
            height: width
            source: logo.pictured ? "image://kit/gem/" + logo.colours.concat([Theme.paper]).map(c => c.toString().slice(1)).join("/") : ""
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }
        Repeater {
            model: logo.pictured ? [] : logo.colours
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
            visible: !logo.pictured
            width: gem.width * 0.26
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: Theme.paper
        }
    }
    Image {
        id: wordPicture
        visible: logo.pictured
        anchors.left: gem.right
        anchors.leftMargin: logo.size * 0.25
        anchors.verticalCenter: parent.verticalCenter
        source: logo.pictured ? "image://kit/word/" + Theme.ink.toString().slice(1) + "/Facets" : ""
        sourceSize.height: logo.wordSize  // the font's pixel size; on a dense screen, times its pixel ratio
    }
    // The word as a Text only while drawn by shapes: even an empty Text looks
    // its font up, and the boot screen's first frame needs no font.
    Loader {
        id: word
        active: !logo.pictured
        anchors.left: gem.right
        anchors.leftMargin: logo.size * 0.25
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: Text {
            textFormat: Text.PlainText
            text: "Facets"
            color: Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: logo.wordSize
        }
    }
}
