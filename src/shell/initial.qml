import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui

// The boot screen.
ScreenBase {
    id: screen
    hill: false
    Initial { id: controller; nextScene: "intro" }

    Logo {
        anchors.centerIn: parent
        size: 140 * Theme.u
    }
    Loading {
        color: "transparent"
        anchors.fill: undefined
        width: parent.width
        height: 80 * Theme.u
        y: parent.height * 0.72
    }
}
