import QtQuick
import Facets.Ui

Text {
    color: Theme.ink
    font.family: Theme.font
    font.bold: true
    font.pixelSize: Theme.titleSize
}
