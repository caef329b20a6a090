import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui

// Stands for a part of the app that is not built yet: a friendly title,
// a word that it is coming, and the way back to the menu.
ScreenBase {
    id: screen
    Placeholder { id: controller }
    SceneControl { }

    readonly property var titles: ({
        "windowtotheworld": ["🌍", qsTr("Window to the World")],
        "AR-menu": ["🪄", qsTr("Magic worlds")],
        "AR": ["🪄", qsTr("Magic worlds")],
        "AR2": ["🪄", qsTr("Magic worlds")]
    })
    readonly property var shown: titles[screenName] || ["🚧", qsTr("Something new")]

    BackButton { onClicked: controller.GotoMenu() }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.7, 900 * Theme.u)
        height: 420 * Theme.u
        Column {
            anchors.centerIn: parent
            spacing: 22 * Theme.u
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: screen.shown[0]
                font.family: Theme.emoji
                font.pixelSize: 84 * Theme.u
                Accessible.ignored: true
            }
            Title {
                objectName: "placeholder_name"
                anchors.horizontalCenter: parent.horizontalCenter
                text: screen.shown[1]
            }
            Body {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("This part of the app is coming soon. 🚧")
                color: Theme.inkSoft
            }
        }
    }
}
