import QtQuick
import QtMultimedia
import Facets.Shell
import Facets.Ui

// A video panel: the picture, a play and a pause button, a progress bar
// and a loading badge, driven by StreamVideo.
Item {
    id: panel
    property alias clip: player.videoToPlay
    // The panel the "intro_2" rule closes (by default this one).
    property alias closes: player.videoObj

    StreamVideo { id: player }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.ink
    }
    VideoOutput {
        objectName: "image"
        anchors.fill: parent
        anchors.margins: 10 * Theme.u
        fillMode: VideoOutput.PreserveAspectFit
    }
    // A tap on the picture plays or pauses, as the buttons do.
    MouseArea {
        anchors.fill: parent
        onClicked: player.PlayPauseVideo()
    }
    IconButton {
        objectName: "PlayBTN"
        visible: player.playShown
        glyph: "▶️"
        color: Theme.sun
        width: Theme.touch * 1.6
        height: width
        anchors.centerIn: parent
        onClicked: player.PlayPauseVideo()
    }
    IconButton {
        objectName: "PauseBTN"
        visible: player.pauseShown
        glyph: "⏸️"
        color: Theme.sun
        width: Theme.touch * 1.6
        height: width
        anchors.centerIn: parent
        onClicked: player.PlayPauseVideo()
    }
    Item {
        objectName: "progressBar"
        readonly property real fill: player.progress
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 22 * Theme.u
        height: 14 * Theme.u
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.mist
        }
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.fill))
            height: parent.height
            radius: height / 2
            color: Theme.sun
        }
    }
    Loading {
        objectName: "loading"
        visible: player.loadingShown
        modal: false
    }
}
