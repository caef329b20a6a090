import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Vocabulary
import Facets.Ui

// The vocabulary card menu.
ScreenBase {
    id: screen
    Vocabulary { id: controller }
    FunctionsClass { id: functions }
    SceneControl { }

    BackButton { onClicked: controller.GotoMenu() }
    Row {
        objectName: "Top"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30 * Theme.u
        spacing: 18 * Theme.u
        Text {
            textFormat: Text.PlainText
            text: "📚"
            font.family: Theme.emoji
            font.pixelSize: 54 * Theme.u
            anchors.verticalCenter: parent.verticalCenter
        }
        Title {
            text: qsTr("My Vocabulary")
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Body {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104 * Theme.u
        text: qsTr("Pick a card and learn its words!")
        color: Theme.inkSoft
    }

    Card {
        id: board
        x: screen.width * 0.05
        y: 150 * Theme.u
        width: screen.width * 0.9
        height: screen.height - y - 28 * Theme.u
        color: Theme.listGround
        Flickable {
            id: list
            anchors.fill: parent
            anchors.margins: Theme.gap
            // Room below the cards for the button that scrolls on.
            anchors.bottomMargin: Theme.gap + more.height + 12 * Theme.u
            clip: true
            contentWidth: width
            // Whole pages of rows: the button scrolls by a page, and the last
            // page starts with a whole row as the others do.
            readonly property real rowPitch: 132 * Theme.u + Theme.gap
            readonly property real page: Math.max(1, Math.floor((height + Theme.gap) / rowPitch)) * rowPitch
            contentHeight: Math.max(height, Math.ceil((panel.height + 2 * Theme.gap - height) / page) * page + height)
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: panel
                objectName: "Panel"
                x: 0
                y: Theme.gap * 0.5
                columns: 3
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
            }
        }
        MoreButton {
            id: more
            objectName: "btn_more"
            list: list
            step: list.page
            text: qsTr("More cards")
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 18 * Theme.u
        }
    }

    Template {
        objectName: "Grupo"
        CardButton { }
    }
    Loading { objectName: "loading"; visible: false }
    // Why a save failed.
    MessageBox {
        objectName: "popUp_Box"
        onOk: visible = false
    }
}
