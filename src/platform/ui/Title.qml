import QtQuick
import Facets.Ui

Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.font
    font.bold: true
    font.pixelSize: Theme.titleSize
}
