import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui

// The main menu.
ScreenBase {
    id: screen
    Menu { id: controller }
    SceneControl { }

    readonly property real cardW: width * 0.36
    readonly property real cardH: height * 0.28
    // On tablets the controller shrinks the buttons and moves them up; they
    // start lower there so that they end centred below the title.
    readonly property real rowShift: Metrics.menuTablet(width) ? height * 0.12 : 0

    Logo {
        x: 40 * Theme.u
        y: 30 * Theme.u
        size: 74 * Theme.u
    }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height * 0.11 - height / 2
        text: "What shall we do today?"
        font.pixelSize: Theme.headSize
    }
    IconButton {
        objectName: "btn_settings"
        glyph: "⚙️"
        x: screen.width - width - 36 * Theme.u
        y: 30 * Theme.u
        onClicked: controller.GotoSettings()
    }

    // Placed by centre position: the tablet arrangement moves them from code.
    MenuButton {
        objectName: "btn1"
        picture: "📚"; label: "My Vocabulary"; color: Theme.ocean
        width: screen.cardW; height: screen.cardH
        x: screen.width * 0.25 - width / 2; y: screen.height * 0.38 + screen.rowShift - height / 2
        onClicked: controller.Govocabulary()
    }
    MenuButton {
        objectName: "btn2"
        picture: "🌍"; label: "Window to the World"; color: Theme.mint; mirrored: true
        width: screen.cardW; height: screen.cardH
        x: screen.width * 0.75 - width / 2; y: screen.height * 0.38 + screen.rowShift - height / 2
        onClicked: controller.GoWindowtotheWorld()
    }
    MenuButton {
        objectName: "btn3"
        picture: "🪄"; label: "Magic 3D"; color: Theme.grape
        width: screen.cardW; height: screen.cardH
        x: screen.width * 0.25 - width / 2; y: screen.height * 0.75 + screen.rowShift - height / 2
        onClicked: controller.GotoRA()
    }
    MenuButton {
        objectName: "btn4"
        picture: "✅"; label: "Checkpoints"; color: Theme.coral; mirrored: true
        width: screen.cardW; height: screen.cardH
        x: screen.width * 0.75 - width / 2; y: screen.height * 0.75 + screen.rowShift - height / 2
        onClicked: controller.GotoCheckpoints()
    }

    Loading { objectName: "loading" }
}
