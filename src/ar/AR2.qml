import QtQuick
import Facets.Ui
import Facets.Core
import Facets.Shell
import Facets.Ar

// "AR2": flying school things. Page 1: fourteen of them; page 2: seventeen.
ScreenBase {
    id: screen
    RA2 { id: controller }
    FunctionsClass { }
    SceneControl { }

    Item {
        objectName: "obj1"
        anchors.fill: parent
        SchoolPage { count: 14; title: qsTr("What can you see?"); FlyingScript { } }
    }
    Item {
        objectName: "obj2"
        anchors.fill: parent
        visible: false
        SchoolPage { count: 17; title: qsTr("Even more school things!"); FlyingScript2 { } }
    }

    ActivityBar {
        title: qsTr("Flying School Things")
        otherGlyph: "👧"
        onHome: controller.GotoMenu()
        onArMenu: controller.Click_RA_menu()
        onOther: controller.Click_RA1()
    }
    // The first page's flying things show the way on once they are ready.
    Item {
        objectName: "next_btn"
        visible: false
        anchors.fill: parent
        z: 20
        PageArrow {
            objectName: "btn_next"
            x: screen.width - width - 30 * Theme.u
            y: (screen.height - height) / 2
            onClicked: controller.goNext()
        }
    }
    PageArrow {
        objectName: "btn_back"
        forward: false
        visible: false
        x: 30 * Theme.u
        y: (screen.height - height) / 2
        onClicked: controller.goBack()
    }

    IntroPanel {
        objectName: "grp_intro"
        picture: "🎒✏️📚"
        title: qsTr("Flying School Things")
        //~ spoken instruction
        line: qsTr("Pencils, books and rulers are flying around! Tap one to see its name.")
        onStart: controller.closeIntro()
    }

    Loading { objectName: "loading"; visible: false }
    // Why a save failed.
    MessageBox {
        objectName: "popUp_Box"
        onOk: visible = false
    }
}
