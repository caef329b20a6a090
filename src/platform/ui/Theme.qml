pragma Singleton
import QtQuick
import Facets.Ui

// Colours, fonts and sizes of every layout. `u` scales the phone design
// (1280×720) to the window.
QtObject {
    readonly property real u: Metrics.unit

    // Palette
    readonly property color sky: "#DFF3FF"
    readonly property color skyDeep: "#A9DCFB"
    readonly property color paper: "#FFFFFF"
    readonly property color ink: "#2B2D42"
    readonly property color inkSoft: "#6B6F8A"
    readonly property color coral: "#FF6B6B"
    readonly property color sun: "#FFC43D"
    readonly property color mint: "#2EC4B6"
    readonly property color ocean: "#3A86FF"
    readonly property color grape: "#8E6CEF"
    readonly property color leaf: "#5CC35C"
    readonly property color shade: "#33000000"
    readonly property color veil: "#992B2D42"

    // Surfaces
    readonly property color paperPressed: "#F2F8FF"   // a pressed white card
    readonly property color paperTint: "#EAF6FF"      // a panel inside a card
    readonly property color listGround: "#F4FAFF"     // behind lists of cards
    readonly property color pictureGround: "#E3F1FB"  // behind a picture in its frame
    readonly property color emptyPicture: "#EEF1F8"
    readonly property color emptyPictureEdge: "#C9CEDD"
    readonly property color divider: "#E3E8F2"
    readonly property color outline: "#1F000000"      // the thin edge of a card or button
    readonly property color disabled: "#B8BCCF"
    readonly property color mist: "#66FFFFFF"         // over a screen that is waiting
    readonly property color frost: "#B3FFFFFF"        // under text on a picture
    readonly property color frostStrong: "#CCFFFFFF"
    readonly property color hill: "#9BE08C"
    readonly property color hillDeep: "#7ACF6B"

    // Type
    readonly property string font: "Comfortaa"
    readonly property string emoji: "Noto Color Emoji"
    readonly property real titleSize: 44 * u
    readonly property real headSize: 32 * u
    readonly property real bodySize: 24 * u
    readonly property real smallSize: 18 * u

    // Shapes
    readonly property real radius: 28 * u
    readonly property real gap: 24 * u
    readonly property real touch: Math.max(48, 72 * u)   // smallest touch target

    function darker(c) { return Qt.darker(c, 1.25) }
}
