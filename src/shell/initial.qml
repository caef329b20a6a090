import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui

// The boot screen, the first frame of a start: drawn with pictures only
// (`pictured`), one pipeline to compile under software rendering.
ScreenBase {
    id: screen
    hill: false
    pictured: true
    Initial { id: controller; nextScene: "intro" }

    Logo {
        pictured: true
        anchors.centerIn: parent
        size: 140 * Theme.u
    }
    Loading {
        pictured: true
        color: "transparent"
        anchors.fill: undefined
        width: parent.width
        height: 80 * Theme.u
        y: parent.height * 0.72
    }
}
