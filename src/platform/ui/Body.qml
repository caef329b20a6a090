import QtQuick
import Facets.Ui

Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    wrapMode: Text.WordWrap
}
