import QtQuick
import Facets.Core
import Facets.Accounts
import Facets.Ui

// The full login: a place option or the school branch, then the e-mail.
ScreenBase {
    id: screen
    Login { id: controller }
    FunctionsClass { id: functions }

    // Panels sit a little lower on taller screens.
    readonly property real panelTop: 150 * Theme.u + Math.max(0, height - 720 * Theme.u) * 0.4
    readonly property real panelW: Math.min(width * 0.84, 1000 * Theme.u)

    IconButton {
        objectName: "btn_help"
        glyph: "❓"
        name: qsTr("Help")
        x: screen.width - width - 28 * Theme.u
        y: 24 * Theme.u
        onClicked: helpPop.visible = true
    }

    // --- the place choice ---------------------------------------------------
    Item {
        id: tela1
        objectName: "tela1"
        anchors.fill: parent
        visible: controller.panel === "tela1"
        Title {
            id: placesTitle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110 * Theme.u
            text: qsTr("Where do you study?")
        }
        Grid {
            id: options
            objectName: "grp_options"
            readonly property real cellW: Math.min(300 * Theme.u, (screen.width - 160 * Theme.u) / 3)
            readonly property real cellH: 150 * Theme.u
            columns: 3
            spacing: 28 * Theme.u
            x: (screen.width - width) / 2
            y: placesTitle.y + placesTitle.height
               + (placeButtons.y - placesTitle.y - placesTitle.height - height) / 2
            PlaceOption { objectName: "option0"; picture: "🏫"; label: qsTr("My school"); color: Theme.ocean
                          width: options.cellW; height: options.cellH; selected: controller.place === 0
                          onClicked: controller.SelectItem(0) }
            PlaceOption { objectName: "option1"; picture: "🧸"; label: qsTr("Kids club"); color: Theme.coral
                          width: options.cellW; height: options.cellH; selected: controller.place === 1
                          onClicked: controller.SelectItem(1) }
            PlaceOption { objectName: "option2"; picture: "💻"; label: qsTr("Online class"); color: Theme.grape
                          width: options.cellW; height: options.cellH; selected: controller.place === 2
                          onClicked: controller.SelectItem(2) }
            PlaceOption { objectName: "option3"; picture: "⛺"; label: qsTr("Summer camp"); color: Theme.leaf
                          width: options.cellW; height: options.cellH; selected: controller.place === 3
                          onClicked: controller.SelectItem(3) }
            PlaceOption { objectName: "option4"; picture: "🏠"; label: qsTr("At home"); color: Theme.mint
                          width: options.cellW; height: options.cellH; selected: controller.place === 4
                          onClicked: controller.SelectItem(4) }
            PlaceOption { objectName: "option5"; picture: "🤝"; label: qsTr("Partner school"); color: Theme.sun
                          width: options.cellW; height: options.cellH; selected: controller.place === 5
                          onClicked: controller.SelectItem(5) }
        }
        Row {
            id: placeButtons
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.height - 140 * Theme.u
            spacing: 40 * Theme.u
            FButton {
                objectName: "btn_branch"
                text: qsTr("Find my school")
                glyph: "🔎"
                color: Theme.ocean
                onClicked: controller.GotoBranches()
            }
            FButton {
                objectName: "btn_novus"
                text: qsTr("I have a Novus account")
                glyph: "🦉"
                color: Theme.grape
                onClicked: controller.GotoLogin()
            }
        }
    }

    // --- the branch selection -----------------------------------------------
    Item {
        id: tela_inicial
        objectName: "tela_inicial"
        anchors.fill: parent
        visible: controller.panel === "tela_inicial"
        // The directory is asked for when the selection first shows, and
        // again only if no answer has filled it.
        onVisibleChanged: {
            if (visible && controller.needsDirectory()) {
                loadingVeil.visible = true
                controller.GetData(controller.url)
            }
        }
        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.panelTop - height - 24 * Theme.u
            text: qsTr("Find your school")
        }
        Card {
            id: branchCard
            x: (screen.width - width) / 2
            y: screen.panelTop
            width: screen.panelW
            height: branchColumn.implicitHeight + 80 * Theme.u
            Column {
                id: branchColumn
                x: 50 * Theme.u
                y: 36 * Theme.u
                width: branchCard.width - 100 * Theme.u
                spacing: 22 * Theme.u
                BranchRow {
                    caption: qsTr("State")
                    glyph: "🗺️"
                    DropDown { anchors.fill: parent; objectName: "DDUF"; searchFrom: 1; color: Theme.ocean }
                }
                BranchRow {
                    objectName: "Grp_Cidades"
                    visible: controller.citiesShown
                    caption: qsTr("City")
                    glyph: "🏙️"
                    DropDown { anchors.fill: parent; objectName: "DDCidade"; searchFrom: 1; color: Theme.mint }
                }
                BranchRow {
                    objectName: "Grp_Unidades"
                    visible: controller.unitsShown
                    caption: qsTr("School")
                    glyph: "🏫"
                    DropDown { anchors.fill: parent; objectName: "DDUnidade"; searchFrom: 1; color: Theme.grape }
                }
            }
        }
        FButton {
            objectName: "OKButton"
            visible: controller.okShown
            anchors.horizontalCenter: parent.horizontalCenter
            y: branchCard.y + branchCard.height + 30 * Theme.u
            text: qsTr("That's my school!")
            glyph: "👍"
            color: Theme.leaf
            onClicked: controller.FindTipo()
        }
    }

    // --- the e-mail entry ---------------------------------------------------
    Item {
        id: tela2
        objectName: "tela2"
        visible: controller.panel === "tela2"
        x: (screen.width - width) / 2
        y: screen.panelTop
        width: screen.panelW
        height: 430 * Theme.u

        // 0: own branches and the place options 0 to 4
        EntryNote {
            objectName: "sub_filial"
            visible: !controller.partnerEntry
            glyph: "🏫"
            text: qsTr("Welcome to your school! Type the e-mail you use with us, and we will keep your progress safe.")
        }
        // 1: partner and franchised branches, and the place option 5
        EntryNote {
            objectName: "sub_parceira"
            visible: controller.partnerEntry
            glyph: "🤝"
            text: qsTr("Your school is one of our partners. Type your e-mail, or use your Novus account if you have one.")
            FButton {
                objectName: "btn_sub_novus"
                text: qsTr("Use Novus")
                glyph: "🦉"
                size: Theme.smallSize
                color: Theme.grape
                onClicked: controller.GotoLogin()
            }
        }
        Card { anchors.fill: parent; z: -1 }
        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height - 24 * Theme.u
            text: qsTr("Your e-mail")
        }
        TextField {
            objectName: "email"
            x: 50 * Theme.u
            y: 205 * Theme.u
            width: parent.width - 100 * Theme.u
            placeholderText: "name@example.com"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            maximumLength: 80
            onAccepted: controller.ValidaCampos()
        }
        FButton {
            objectName: "btn_ok"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 40 * Theme.u
            text: qsTr("Let's go!")
            glyph: "🚀"
            color: Theme.coral
            onClicked: controller.ValidaCampos()
        }
    }

    // Back: from the place options to the chooser, from the branch
    // selection to the options, from the e-mail entry to the panel it came
    // from. Above the loading veil, so a directory that never answers does
    // not trap the student.
    BackButton {
        objectName: "btn_volta"
        onClicked: {
            if (controller.panel === "tela2") {
                controller.VoltaItens()
            } else if (controller.panel === "tela_inicial") {
                loadingVeil.visible = false
                controller.BackToPlaces()
            } else {
                controller.GotoChooser()
            }
        }
    }

    // What the e-mail is for.
    HelpPop {
        id: helpPop
        objectName: "popUp"
        text: qsTr("Tell us where you study, then type your e-mail. Your e-mail keeps your words, stamps and progress on this device, so you can carry on next time.")
        onClosed: controller.ClosePop()
    }

    MessageBox {
        objectName: "popUp_Box"
        onOk: functions.Ok_msgClick()
    }
    Loading { id: loadingVeil; objectName: "loading"; visible: false }
}
