import QtQuick
import Facets.Ui

// A screen's way back: the same button at the same place, top left, on
// every screen that has one. Above veils and forms of the screen, so that
// nothing traps the student.
IconButton {
    objectName: "btn_back"
    glyph: "⬅️"
    name: qsTr("Back")
    x: 28 * Theme.u
    y: 24 * Theme.u
    z: 95
}
