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
        text: qsTr("Who is learning today?")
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
            // Room below the rows for the button that scrolls on.
            anchors.bottomMargin: 30 * Theme.u + more.height
            clip: true
            contentWidth: width
            // The area's height is the controller's; rows the area cannot
            // hold (four or five profiles) still scroll into view.
            // Whole pages of 2048 units, so that the last page starts with a
            // whole row as the others do.
            contentHeight: Math.max(area.height, Math.ceil((grid.y + grid.height + 100) / 2048) * 2048) * area.scale
            boundsBehavior: Flickable.StopAtBounds

            // 0: the content area, in list units (its height is set by the
            // controller: 2048 units for each six profiles). Two rows of
            // three, 1024 units apart, fill the view: six profiles a screen.
            Item {
                id: area
                transformOrigin: Item.TopLeft
                scale: list.height / 2048
                width: list.width / scale
                height: 1224
                Grid {
                    id: grid
                    objectName: "btns"
                    readonly property real cellW: (area.width - 2 * x - 2 * columnSpacing) / 3
                    x: 100
                    y: 100
                    columns: 3
                    columnSpacing: 120
                    rowSpacing: 1024 - 800
                }
            }
        }
        MoreButton {
            id: more
            objectName: "btn_more"
            list: list
            step: list.height  // two rows: the next six children
            text: qsTr("More children")
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 14 * Theme.u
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
                text: qsTr("No one has signed in on this device yet.\nTap “I'm new here” to start!")
                color: Theme.inkSoft
            }
        }
    }

    Template {
        objectName: "Modelo_user"
        UserButton { width: grid.cellW; height: 800; px: 1 / area.scale }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - 140 * Theme.u
        spacing: 40 * Theme.u
        FButton {
            objectName: "btn_login"
            text: qsTr("I'm new here")
            glyph: "✏️"
            color: Theme.coral
            onClicked: controller.GotoLogin()
        }
        FButton {
            objectName: "btn_menu"
            text: qsTr("Just explore")
            glyph: "🏠"
            color: Theme.mint
            onClicked: controller.GotoMenu()
        }
    }
    Loading { objectName: "loading"; visible: false }
}
