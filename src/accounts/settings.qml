import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Accounts
import Facets.Ui

// The settings screen.
ScreenBase {
    id: screen
    Settings { id: controller }
    FunctionsClass { id: functions; popUp_Box: messages }
    SceneControl { }

    BackButton { onClicked: controller.VoltaItens() }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40 * Theme.u
        text: "⚙️ " + qsTr("Settings")
    }

    Card {
        id: card
        width: Math.min(screen.width * 0.8, 1000 * Theme.u)
        height: column.implicitHeight + 90 * Theme.u
        anchors.horizontalCenter: parent.horizontalCenter
        // Centred below the title on tall screens.
        y: Math.max(125 * Theme.u, (screen.height - height) / 2)
        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40 * Theme.u
            width: card.width - 100 * Theme.u
            spacing: 16 * Theme.u
            Row {
                spacing: 28 * Theme.u
                Rectangle {
                    width: 120 * Theme.u
                    height: width
                    radius: width / 2
                    color: Theme.sun
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: "🧒"
                        font.family: Theme.emoji
                        font.pixelSize: 70 * Theme.u
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10 * Theme.u
                    Body {
                        objectName: "txt_tmp"
                        width: column.width - 150 * Theme.u
                        font.bold: true
                        font.pixelSize: Theme.headSize
                        wrapMode: Text.WrapAnywhere
                    }
                    Body {
                        objectName: "app_version"
                        color: Theme.inkSoft
                    }
                    // The language of the app's texts; the choice shows at once.
                    Row {
                        spacing: 18 * Theme.u
                        Body {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "🗣️ " + qsTr("Language")
                            font.bold: true
                            color: Theme.inkSoft
                        }
                        Repeater {
                            // Each language is named in itself.
                            model: [["lang_auto", qsTr("Like the device")], ["lang_pt", "Português"], ["lang_en", "English"]]
                            FButton {
                                required property var modelData
                                required property int index
                                objectName: modelData[0]
                                text: modelData[1]
                                size: Math.max(Theme.leastText, Theme.bodySize * 0.85)
                                color: controller.language === index ? Theme.ocean : Theme.neutral
                                checked: controller.language === index
                                Accessible.checked: checked
                                onClicked: controller.ChooseLanguage(index)
                            }
                        }
                    }
                }
            }
            // The short sounds of answers and stamps, on this device.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18 * Theme.u
                SoundSwitch { id: sounds }
                Body {
                    anchors.verticalCenter: parent.verticalCenter
                    text: (sounds.on ? "🔊 " : "🔇 ") + qsTr("Sounds")
                    font.bold: true
                    color: Theme.inkSoft
                }
                FButton {
                    objectName: "btn_sounds"
                    text: sounds.on ? qsTr("On") : qsTr("Off")
                    size: Math.max(Theme.leastText, Theme.bodySize * 0.85)
                    color: sounds.on ? Theme.leaf : Theme.neutral
                    checked: sounds.on
                    Accessible.checked: checked
                    onClicked: sounds.Toggle()
                }
            }
            Rectangle { width: column.width; height: 2 * Theme.u; color: Theme.divider }
            // Without a profile ("Just explore") there is nothing to send,
            // fetch or delete: the card says how to get one.
            Body {
                objectName: "no_profile"
                visible: !controller.hasProfile
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("You are exploring without a profile. To keep your words and progress, choose your profile or sign in on the first screen.")
                color: Theme.inkSoft
            }
            Body {
                visible: controller.hasProfile
                text: qsTr("Your progress at school")
                font.bold: true
                color: Theme.inkSoft
            }
            // Of one width, so that the middle of the screen, where a message
            // box's OK lies, falls between them: the second tap of a double
            // tap on OK presses neither.
            Row {
                visible: controller.hasProfile
                readonly property real buttonWidth: Math.max(upload.implicitWidth, download.implicitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30 * Theme.u
                FButton {
                    id: upload
                    width: parent.buttonWidth
                    objectName: "btn_upload"
                    text: qsTr("Send my progress")
                    glyph: "☁️"
                    color: Theme.mint
                    onClicked: functions.SaveData_User("")
                }
                FButton {
                    id: download
                    width: parent.buttonWidth
                    objectName: "btn_download"
                    text: qsTr("Get my progress back")
                    glyph: "📥"
                    color: Theme.grape
                    onClicked: controller.AskDownload()
                }
            }
            Rectangle { width: column.width; height: 2 * Theme.u; color: Theme.divider }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30 * Theme.u
                FButton {
                    objectName: "btn_logout"
                    text: controller.hasProfile ? qsTr("Log out") : qsTr("Choose a profile")
                    glyph: "👋"
                    color: Theme.ocean
                    onClicked: controller.LogoutFnc()
                }
                FButton {
                    objectName: "btn_delete"
                    visible: controller.hasProfile
                    text: qsTr("Delete my profile")
                    glyph: "🗑️"
                    color: Theme.danger
                    onClicked: controller.DeleteFnc()
                }
            }
        }
    }

    // The messages of the progress exchange.
    MessageBox {
        id: messages
        objectName: "msg_Box"
        onOk: functions.Ok_msgClick()
    }
    // The deletion's confirmation.
    MessageBox {
        objectName: "popUp_Box"
        okText: qsTr("Yes, delete")
        cancelText: qsTr("Cancel")
        destructive: true
        onOk: controller.OK_clicked()
        onCancel: visible = false   // closed without confirming
    }
    // The download's confirmation.
    MessageBox {
        objectName: "download_Box"
        picture: "📥"
        okText: qsTr("Replace")
        cancelText: qsTr("Cancel")
        destructive: true   // the school's copy replaces this device's progress
        onOk: controller.ConfirmDownload()
        onCancel: visible = false
    }
}
