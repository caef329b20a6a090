import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Checkpoints
import Facets.Ui

// The checkpoints: four practice activities that open in the browser.
ScreenBase {
    id: screen
    Checkpoint { id: controller }
    SceneControl { }

    BackButton { onClicked: controller.gotoMenu() }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40 * Theme.u
        text: qsTr("Checkpoints")
    }
    Body {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110 * Theme.u
        text: qsTr("Show what you know! Each checkpoint opens in the browser.")
        color: Theme.inkSoft
    }

    readonly property real cardW: Math.min(screen.width * 0.2, screen.height * 0.42)
    readonly property real cardH: cardW * 1.25
    readonly property real gap: (screen.width - 4 * cardW) / 5

    // Placed by position: tablets scale them from code.
    Repeater {
        model: [["🚩", Theme.coral], ["⭐", Theme.sun], ["🚀", Theme.ocean], ["🏆", Theme.grape]]
        delegate: CheckpointButton {
            required property var modelData
            required property int index
            objectName: "btn" + (index + 1)
            number: index + 1
            opened: controller.opened[index] === true
            picture: modelData[0]
            color: modelData[1]
            width: screen.cardW
            height: screen.cardH
            x: screen.gap + index * (screen.cardW + screen.gap)
            y: screen.height * 0.47 - height / 2
            onClicked: [controller.GotoCheckpoints1, controller.GotoCheckpoints2,
                        controller.GotoCheckpoints3, controller.GotoCheckpoints4][index]()
        }
    }

    // Pictures for phones: a strip of friendly faces under the cards.
    Row {
        objectName: "PhotGRP"
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height * 0.78
        spacing: 26 * Theme.u
        Repeater {
            model: ["🧒", "📝", "🎧", "👧", "💻", "🧑‍🏫"]
            delegate: Text {
                textFormat: Text.PlainText
                required property string modelData
                text: modelData
                font.family: Theme.emoji
                font.pixelSize: 64 * Theme.u
            }
        }
    }
    // Pictures for tablets: a classroom scene filling the taller screen.
    Item {
        objectName: "PhotGRP_IPAD"
        visible: false
        anchors.fill: parent
        Card {
            width: screen.width * 0.7
            height: screen.height * 0.2
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.height * 0.68
            Row {
                anchors.centerIn: parent
                spacing: 40 * Theme.u
                Repeater {
                    model: ["🧑‍🏫", "🧒", "👧", "🧑", "📚", "🏅"]
                    delegate: Text {
                        textFormat: Text.PlainText
                        required property string modelData
                        text: modelData
                        font.family: Theme.emoji
                        font.pixelSize: 96 * Theme.u
                    }
                }
            }
        }
    }

    // At the top right corner, clear of the cards and the pictures.
    Loading {
        objectName: "loading"
        modal: false
        visible: controller.loading
        badgeX: screen.width - 150 * Theme.u
        badgeY: 70 * Theme.u
    }
}
