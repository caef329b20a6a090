import QtQuick
import Facets.Core
import Facets.Accounts
import Facets.Ui

// The profile chooser.
ScreenBase {
    id: screen
    SelectUsers { id: controller }
    FunctionsClass { id: functions }

    Logo { x: 40 * Theme.u; y: 30 * Theme.u; size: 64 * Theme.u }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120 * Theme.u
        text: "Who is learning today?"
    }

    Card {
        id: panel
        x: screen.width * 0.06
        y: 200 * Theme.u
        width: screen.width * 0.88
        height: screen.height - y - 170 * Theme.u
        color: Theme.listGround

        Flickable {
            id: list
            objectName: "UserList"
            anchors.fill: parent
            anchors.margins: 24 * Theme.u
            anchors.bottomMargin: 30 * Theme.u
            clip: true
            contentWidth: width
            contentHeight: area.height * area.scale
            boundsBehavior: Flickable.StopAtBounds

            // 0: the content area, in list units (its height is set by the
            // controller); a row of buttons is 512 units high.
            Item {
                id: area
                transformOrigin: Item.TopLeft
                scale: 0.35 * Theme.u
                width: list.width / scale
                height: 1224
                Grid {
                    id: grid
                    objectName: "btns"
                    x: 100
                    y: 100
                    columns: 3
                    columnSpacing: (area.width - 200 - 3 * 900) / 2
                    rowSpacing: 92
                }
            }
        }
        Column {
            visible: grid.children.length === 0
            anchors.centerIn: parent
            width: parent.width * 0.8
            spacing: 20 * Theme.u
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: "👋🧒👧"
                font.family: Theme.emoji
                font.pixelSize: 84 * Theme.u
            }
            Body {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "No one has signed in on this device yet.\nTap “I'm new here” to start!"
                color: Theme.inkSoft
            }
        }
    }

    Template {
        objectName: "Modelo_user"
        UserButton { }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - 140 * Theme.u
        spacing: 40 * Theme.u
        FButton {
            objectName: "btn_login"
            text: "I'm new here"
            glyph: "✏️"
            color: Theme.coral
            onClicked: controller.GotoLogin()
        }
        FButton {
            objectName: "btn_menu"
            text: "Just explore"
            glyph: "🏠"
            color: Theme.mint
            onClicked: controller.GotoMenu()
        }
    }
    Loading { objectName: "loading"; visible: false }
}
