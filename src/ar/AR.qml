import QtQuick
import Facets.Ui
import Facets.Core
import Facets.Shell
import Facets.Ar

// "AR": Pippa's week. Page 1: Monday and Tuesday; page 2: Thursday, Friday
// and Sunday.
ScreenBase {
    id: screen
    backdrop: !week1.visible && !week2.visible
    RA { id: controller }
    FunctionsClass { }
    SceneControl { }

    Item {
        id: week1
        objectName: "obj1"
        anchors.fill: parent
        visible: false
        DetectaAR { }
        WeekPage1 { }
    }
    Item {
        id: week2
        objectName: "obj2"
        anchors.fill: parent
        visible: false
        WeekPage2 { }
    }

    ActivityBar {
        title: qsTr("Pippa's Week")
        otherGlyph: "🎒"
        onHome: controller.GotoMenu()
        onArMenu: controller.Click_RA_menu()
        onOther: controller.Click_RA2()
    }
    PageArrow {
        objectName: "btn_next"
        visible: false
        x: screen.width - width - 30 * Theme.u
        y: (screen.height - height) / 2
        onClicked: controller.goNext()
    }
    PageArrow {
        objectName: "btn_back"
        forward: false
        visible: false
        x: 30 * Theme.u
        y: (screen.height - height) / 2
        onClicked: controller.goBack()
    }

    InfoCard {
        objectName: "info"
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - height - 28 * Theme.u
        //~ spoken instruction
        line: qsTr("Tap a day's sign to see what Pippa does. On Friday, tap the board and move the pieces!")
        onClose: controller.closeInfo()
    }

    WeekParty {
        objectName: "week_party"
        onClose: controller.closeParty()
    }

    IntroPanel {
        objectName: "grp_intro"
        picture: "👧📅"
        title: qsTr("Pippa's Week")
        //~ spoken instruction
        line: qsTr("Pippa does something new every day. Tap the days and watch her play!")
        onStart: controller.closeIntro()
    }

    Loading { objectName: "loading"; visible: false }
    // Why a save failed.
    MessageBox {
        objectName: "popUp_Box"
        onOk: visible = false
    }
}
