import QtQuick
import Facets.Ui

// The top of an AR activity: home, the AR menu, the title of the page and
// the way to the other activity.
Item {
    id: bar
    property string title
    property string otherGlyph
    signal home()
    signal arMenu()
    signal other()

    width: parent ? parent.width : 0
    height: Theme.touch * 1.2 + 60 * Theme.u
    z: 50   // above the intro: the way out stays open

    Row {
        x: 30 * Theme.u
        y: 26 * Theme.u
        spacing: 18 * Theme.u
        IconButton { objectName: "btn_home"; glyph: "🏠"; onClicked: bar.home() }
        IconButton { objectName: "btn_ar_menu"; glyph: "🪄"; onClicked: bar.arMenu() }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30 * Theme.u
        width: label.implicitWidth + 70 * Theme.u
        height: Theme.touch * 1.05
        radius: height / 2
        color: Theme.paper
        opacity: 0.94
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.centerIn: parent
            text: bar.title
            color: Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.headSize
        }
    }
    IconButton {
        objectName: "btn_other"
        glyph: bar.otherGlyph
        name: qsTr("The other activity")
        x: bar.width - width - 30 * Theme.u
        y: 26 * Theme.u
        onClicked: bar.other()
    }
}
