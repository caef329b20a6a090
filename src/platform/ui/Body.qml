import QtQuick
import Facets.Ui

Text {
    color: Theme.ink
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    wrapMode: Text.WordWrap
}
