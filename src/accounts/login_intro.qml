import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Accounts
import Facets.Ui

// The e-mail login of the partner platform Novus.
ScreenBase {
    id: screen
    Login_intro { id: controller }
    FunctionsClass { id: functions }
    SceneControl { }

    readonly property real panelW: Math.min(width * 0.84, 940 * Theme.u)

    IconButton {
        objectName: "btn_help"
        glyph: "❓"
        name: qsTr("Help")
        x: screen.width - width - 28 * Theme.u
        y: 24 * Theme.u
        onClicked: helpPop.visible = true
    }

    // --- the first panel ------------------------------------------------------
    Item {
        id: tela_inicial
        objectName: "tela_inicial"
        anchors.fill: parent
        visible: !controller.entryShown
        Card {
            id: introCard
            anchors.centerIn: parent
            width: screen.panelW
            height: introColumn.implicitHeight + 90 * Theme.u
            Column {
                id: introColumn
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40 * Theme.u
                width: introCard.width - 100 * Theme.u
                spacing: 22 * Theme.u
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "🦉"
                    font.family: Theme.emoji
                    font.pixelSize: 84 * Theme.u
                }
                Title {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Sign in with Novus")
                }
                Body {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    text: qsTr("Do you learn on Novus? Sign in with your Novus name and carry on where you left off.")
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 30 * Theme.u
                    FButton {
                        objectName: "btn_tela2"
                        text: qsTr("Yes, I have one")
                        glyph: "✨"
                        color: Theme.grape
                        onClicked: controller.GotoTela2()
                    }
                    FButton {
                        objectName: "btn_login"
                        text: qsTr("Find my school")
                        glyph: "🔎"
                        color: Theme.ocean
                        onClicked: controller.GotoLogin()
                    }
                }
            }
        }
    }

    // --- the name entry ---------------------------------------------------------
    Item {
        id: tela2
        objectName: "tela2"
        anchors.fill: parent
        visible: controller.entryShown
        Card {
            id: entryCard
            anchors.centerIn: parent
            width: screen.panelW
            height: entryColumn.implicitHeight + 90 * Theme.u
            Column {
                id: entryColumn
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40 * Theme.u
                width: entryCard.width - 100 * Theme.u
                spacing: 26 * Theme.u
                Title {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "🦉 " + qsTr("Your Novus name")
                    font.pixelSize: Theme.headSize
                }
                Body {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    text: qsTr("Type the first part of your Novus e-mail.")
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14 * Theme.u
                    TextField {
                        id: nameField
                        objectName: "email"
                        width: entryColumn.width - suffix.width - 14 * Theme.u
                        placeholderText: qsTr("your.name")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        maximumLength: 80
                        onAccepted: controller.GotoNovus()
                    }
                    Text {
                        textFormat: Text.PlainText
                        id: suffix
                        anchors.verticalCenter: nameField.verticalCenter
                        text: controller.mailSuffix
                        color: Theme.ink
                        font.family: Theme.font
                        font.bold: true
                        font.pixelSize: Theme.bodySize
                    }
                }
                FButton {
                    objectName: "btn_ok"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Sign in")
                    glyph: "🚀"
                    color: Theme.coral
                    onClicked: controller.GotoNovus()
                }
            }
        }
    }

    // Back: from the e-mail entry to the first panel, from the first panel
    // to the full login. Above the loading veil, so a check that fails does
    // not trap the student.
    BackButton {
        objectName: "btn_volta"
        onClicked: {
            if (controller.entryShown) {
                controller.BackToTelaInicial()
            } else {
                controller.GotoLogin()
            }
        }
    }

    // What the Novus name is.
    HelpPop {
        id: helpPop
        objectName: "popUp"
        text: qsTr("Your Novus name is the part of your Novus e-mail before the @ sign. We add %1 for you.").arg(controller.mailSuffix)
        onClosed: controller.ClosePop()
    }

    MessageBox {
        objectName: "popUp_Box"
        onOk: functions.Ok_msgClick()
    }
    Loading { objectName: "loading"; visible: controller.loading }
}
