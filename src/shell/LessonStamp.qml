import QtQuick
import Facets.Ui

// One of the lesson's four stamps, won or not yet: its picture and the
// part's name in the shown language, on the picture's band, or under the
// picture where the stamp is too small for the name to be read there.
Item {
    id: stamp
    property int part: 1
    property bool won: true
    property alias asynchronous: picture.asynchronous
    // A fade of the picture and the name on it; a name under it stays clear.
    property real pictureOpacity: 1
    readonly property alias source: picture.source
    implicitWidth: 100
    implicitHeight: width + (name.inside ? 0 : name.height)

    Image {
        id: picture
        width: stamp.width
        height: width
        opacity: stamp.pictureOpacity
        source: "qrc:/content/lesson/stamp_" + stamp.part + (stamp.won ? "_on" : "_off") + ".png"
        sourceSize.width: 256
    }
    // The name at its size, against the band it is drawn on.
    TextMetrics {
        id: measure
        font: name.font
        text: name.text
    }
    Text {
        id: name
        objectName: "stamp_name_" + stamp.part
        readonly property real band: stamp.width * 0.66
        readonly property bool inside: measure.advanceWidth <= band
        textFormat: Text.PlainText
        text: qsTr("Part %1").arg(String.fromCharCode(64 + stamp.part))
        x: inside ? (stamp.width - width) / 2 : 0
        y: inside ? stamp.width * 0.75 - height / 2 : stamp.width + 2
        width: inside ? band : stamp.width
        opacity: inside ? stamp.pictureOpacity : 1
        horizontalAlignment: Text.AlignHCenter
        // White on the won stamp's colour, a quiet grey on the empty one;
        // under the picture, the ink of the card around it.
        color: !inside ? Theme.inkSoft : stamp.won ? Theme.paper : "#6E7390"
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Math.max(Theme.leastText, stamp.width * 0.13)
    }
}
