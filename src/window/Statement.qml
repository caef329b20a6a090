import QtQuick
import Facets.Ui

// One statement of a quiz, on a white pill.
Rectangle {
    property alias text: label.text
    width: 360 * Theme.u
    height: 50 * Theme.u
    radius: height / 2
    color: Theme.paper
    border.width: 2 * Theme.u
    border.color: Theme.skyDeep
    Text {
        textFormat: Text.PlainText
        id: label
        anchors.fill: parent
        anchors.leftMargin: 18 * Theme.u
        anchors.rightMargin: 12 * Theme.u
        verticalAlignment: Text.AlignVCenter
        color: Theme.ink
        font.family: Theme.font
        font.pixelSize: Theme.smallSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
}
