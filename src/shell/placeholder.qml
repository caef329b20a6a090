import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui

// Stands for a screen that is not built yet: names it and leads back.
ScreenBase {
    id: screen
    Placeholder { id: controller }
    SceneControl { }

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
                text: "🚧"
                font.family: Theme.emoji
                font.pixelSize: 84 * Theme.u
            }
            Title {
                objectName: "placeholder_name"
                anchors.horizontalCenter: parent.horizontalCenter
                text: screen.screenName
            }
            Body {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "This part of the app is coming soon."
                color: Theme.inkSoft
            }
        }
    }
    FButton {
        objectName: "btn_menu"
        text: "Menu"
        glyph: "🏠"
        color: Theme.mint
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.80
        onClicked: controller.GotoMenu()
    }
}
