import QtQuick
import Facets.Ui

// A picture of the board: shipped, or made from the student's own file a
// few frames after the board is built (a soft tile until then), or the
// qsTr("picture unavailable") card when that file cannot be read. Light on
// purpose: a board holds up to 196 of them.
Image {
    id: picture
    property bool unavailable: false
    fillMode: Image.PreserveAspectFit
    smooth: true
    // Made at the size it is shown (whole pixels): smaller to hold and to draw.
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)

    Rectangle {
        visible: !picture.unavailable && picture.status !== Image.Ready
        anchors.fill: parent
        anchors.margins: parent.width * 0.08
        radius: width * 0.12
        color: Theme.pictureGround
    }
    Loader {
        active: picture.unavailable
        anchors.fill: parent
        sourceComponent: Rectangle {
            anchors.margins: picture.width * 0.04
            radius: width * 0.1
            color: Theme.emptyPicture
            border.width: Math.max(2, picture.width * 0.012)
            border.color: Theme.emptyPictureEdge
            Column {
                anchors.centerIn: parent
                width: parent.width * 0.86
                spacing: parent.height * 0.03
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "🖼️"
                    font.family: Theme.emoji
                    font.pixelSize: picture.width * 0.28
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("picture unavailable")
                    color: Theme.inkSoft
                    font.family: Theme.font
                    font.bold: true
                    font.pixelSize: Math.max(10, picture.width * 0.075)
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
