import QtQuick
import Facets.Ui

// A picture from the emoji font. It is laid out only while it is shown:
// the font's colour glyphs are decoded again at every layout, and a panel
// that is not shown yet need not pay for its pictures.
Text {
    property string glyph
    textFormat: Text.PlainText
    text: visible ? glyph : ""
    font.family: Theme.emoji
}
