import QtQuick
import Facets.Ui
import Facets.Shell
import Facets.Ar

// The AR menu: the two 3D activities and the way back to the main menu.
ScreenBase {
    id: screen
    RA { id: controller }
    SceneControl { }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height * 0.08
        text: "🪄 " + qsTr("Magic 3D")
    }
    Body {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height * 0.08 + 70 * Theme.u
        text: qsTr("Tap, watch and play!")
        color: Theme.inkSoft
    }

    readonly property real cardW: Math.min(screen.width * 0.27, screen.height * 0.52)
    readonly property real cardH: Math.min(cardW * 1.25, screen.height * 0.62)
    readonly property real gap: (screen.width - 3 * cardW) / 4
    readonly property real cardY: Math.max(screen.height * 0.27, (screen.height - cardH) * 0.6)
    // The three titles at one size, the one the longest fits at.
    readonly property real titleSize: Math.min(ar1.fitSize, ar2.fitSize, menuCard.fitSize)

    ArMenuCard {
        id: ar1
        objectName: "btn_ar1"
        titleSize: screen.titleSize
        picture: "👧"
        title: qsTr("Pippa's Week")
        line: qsTr("Football, dishes, chess… tap the days!")
        color: Theme.grape
        width: screen.cardW; height: screen.cardH
        x: screen.gap; y: screen.cardY
        onClicked: controller.Click_RA1()
    }
    ArMenuCard {
        id: ar2
        objectName: "btn_ar2"
        titleSize: screen.titleSize
        picture: "🎒"
        title: qsTr("Flying School Things")
        line: qsTr("Catch the pencils and books as they fly!")
        color: Theme.ocean
        width: screen.cardW; height: screen.cardH
        x: 2 * screen.gap + screen.cardW; y: screen.cardY
        onClicked: controller.Click_RA2()
    }
    ArMenuCard {
        id: menuCard
        objectName: "btn_menu"
        titleSize: screen.titleSize
        picture: "🏠"
        title: qsTr("Menu")
        line: qsTr("Back to the main menu")
        color: Theme.mint
        width: screen.cardW; height: screen.cardH
        x: 3 * screen.gap + 2 * screen.cardW; y: screen.cardY
        onClicked: controller.GotoMenu2()
    }

    Loading { objectName: "loading"; visible: false }
}
