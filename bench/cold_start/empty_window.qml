import QtQuick
import QtQuick.Controls

Window {
    width: 1280
    height: 720
    visible: true
    color: "#dff3ff"
    Label { anchors.centerIn: parent; text: "Hello"; font.pixelSize: 32 }
}
