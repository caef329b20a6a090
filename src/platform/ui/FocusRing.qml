import QtQuick
import Facets.Ui

// The ring around the control that has the keyboard focus: dark, just
// outside the control, so it shows on every fill and every background.
Rectangle {
    property bool shown: false
    visible: shown
    anchors.fill: parent
    anchors.margins: -7 * Theme.u
    color: "transparent"
    border.width: 4 * Theme.u
    border.color: Theme.focusRing
    z: 10
}
