import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui
import Facets.Window

// Window to the World: the stamp board, the four parts and their panels.
// Objects the controller moves are placed by position (the phone and
// tablet adjustments move them); children it addresses by index are
// declared in that order.
ScreenBase {
    id: screen
    readonly property real u: Theme.u
    readonly property real w: width
    readonly property real h: height

    Windowtotheworld { id: controller }
    FunctionsClass { }
    SceneControl { }

    StampBoard { controller: controller }
    PartA { controller: controller }
    PartB { controller: controller }
    PartC { controller: controller }
    PartD { controller: controller }

    // ------------------------------------------------------------ intro, wins, alert
    Item {
        id: intro
        objectName: "videoObj"
        width: screen.w
        height: screen.h
        MouseArea { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.veil }
        VideoPanel {
            id: introPanel
            clip: "intro_2"
            closes: intro
            x: (screen.w - width) / 2
            y: screen.h * 0.08
            height: screen.h * 0.72
            width: height * 16 / 9
        }
        // In the clip's top corner, over its sky, clear of the veiled links.
        FButton {
            objectName: "btn_skip"
            x: introPanel.x + introPanel.width - width - 32 * screen.u
            y: introPanel.y + 32 * screen.u
            text: qsTr("Skip")
            glyph: "⏭️"
            color: Theme.sun
            textColor: Theme.ink
            onClicked: controller.SkipVideo()
        }
    }
    Celebration {
        objectName: "jaGanhei"
        visible: controller.shown.jaGanhei
        stamp: controller.wonStamp
        lessonDone: controller.wonLesson
        title: qsTr("Well done!")
        message: qsTr("You won a stamp for your passport!")
        buttonText: qsTr("Back to the stamps")
        buttonName: "btn_ganhei"
        onGo: controller.BacktoMenu()
    }
    Celebration {
        objectName: "jaGanhei2"
        visible: controller.shown.jaGanhei2
        stamp: controller.wonStamp
        lessonDone: controller.wonLesson
        title: qsTr("Great reading!")
        message: qsTr("You won the Green School stamp!")
        buttonText: qsTr("Back to the school")
        buttonName: "btn_ganhei2"
        onGo: controller.BackToGanhei()
    }
    // The alert: "alerta" 1 (the controller's alert) shows it, 0 fades it
    // out. A red glow at the edges and a note at the top, clear of the
    // sentences and the pictures, so that the marked switches stay in sight.
    Item {
        id: alert
        objectName: "filtro"
        property int alerta: controller.alert ? 1 : 0
        anchors.fill: parent
        z: 100
        opacity: alert.alerta === 1 ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 16 * screen.u
            border.color: "#80FF6B6B"
        }
        Rectangle {
            objectName: "try_again"
            // In the header beside the panel's title.
            x: screen.w - width - 24 * screen.u
            y: (96 * screen.u - height) / 2
            width: tryAgain.implicitWidth + 60 * screen.u
            height: tryAgain.implicitHeight + 20 * screen.u
            radius: height / 2
            color: Theme.paper
            border.width: 4 * screen.u
            border.color: Theme.coral
            Body {
                id: tryAgain
                anchors.centerIn: parent
                font.bold: true
                color: Theme.danger
                text: "🤔 " + qsTr("Try again")
            }
        }
    }
    // Why a save failed.
    MessageBox {
        objectName: "popUp_Box"
        onOk: visible = false
    }
}
