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
    readonly property color inkSoft: "#545872"
    readonly property color shade: "#33000000"
    readonly property color veil: "#992B2D42"

    // Fills of buttons and cards. Text on a fill takes textOn(fill), which
    // reads at a contrast of at least 4.5:1 on every one of buttonFills.
    readonly property color coral: "#FF6B6B"
    readonly property color sun: "#FFC43D"
    readonly property color mint: "#2EC4B6"
    readonly property color leaf: "#5CC35C"
    readonly property color ocean: "#1E63D6"
    readonly property color grape: "#6B47D6"
    readonly property color danger: "#D63031"   // an action that destroys
    readonly property color neutral: "#E4E8F0"  // cancel, close
    readonly property var buttonFills: [coral, sun, mint, leaf, ocean, grape, danger, neutral, disabled]
    // Drawn around the focused control, on the light backgrounds of every screen.
    readonly property color focusRing: ink

    // A child's own colour and initial, from their identifier: the same on
    // the chooser and the menu, on every visit.
    function studentColor(id) {
        let h = 0
        for (let i = 0; i < id.length; ++i) h = (h * 31 + id.charCodeAt(i)) % 9973
        return [ocean, coral, mint, grape, sun, leaf][h % 6]
    }
    function studentInitial(id) { return id.length > 0 ? id.charAt(0).toUpperCase() : "?" }

    // The text colour (ink or paper) that reads best on `fill`.
    function textOn(fill) {
        return contrast(ink, fill) >= contrast(paper, fill) ? ink : paper
    }
    // WCAG contrast ratio of two colours, 1 to 21.
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function luminance(c) {
        const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
    }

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

    // 3D scenes
    readonly property color skin: "#FFD3B5"
    readonly property color hair: "#8A4B2A"
    readonly property color grass: "#6FCF5F"
    readonly property color grassDeep: "#4FAE45"
    readonly property color wood: "#D39B62"
    readonly property color woodDeep: "#9A643B"
    readonly property color porcelain: "#F7FAFF"
    readonly property color dirt: "#A0703F"
    readonly property color bubble: "#C6ECFF"
    readonly property color pieceLight: "#FFF4E0"
    readonly property color pieceDark: "#3D4060"
    readonly property color glow: "#FFE45C"
    readonly property color night: "#2B2D42"
    readonly property color ambient: "#6A7890"   // the sky's light in the shadows

    // Type
    readonly property string font: "Comfortaa"
    readonly property string emoji: "Noto Color Emoji"
    readonly property real titleSize: 44 * u
    readonly property real headSize: 32 * u
    // Never under the least sizes that read on a phone (logical pixels: dp
    // there): 12 for any text, 14 for a text of sentences.
    readonly property real bodySize: Math.max(leastReading, 24 * u)
    readonly property real smallSize: Math.max(leastText, 18 * u)
    readonly property real readingSize: Math.max(leastReading, smallSize)
    readonly property real leastText: 12
    readonly property real leastReading: 14

    // Shapes
    readonly property real radius: 28 * u
    readonly property real gap: 24 * u
    readonly property real touch: Math.max(48, 72 * u)   // smallest touch target

    function darker(c) { return Qt.darker(c, 1.25) }
}
