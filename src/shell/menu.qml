import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui

// The main menu.
ScreenBase {
    id: screen
    Menu { id: controller }
    SceneControl { }

    // On tablets the controller shrinks the buttons to 0.69 and moves them
    // up and towards the middle by W/10 + W/80: they start bigger, lower and
    // further out there, so that they end filling about 80 % of the width,
    // centred below the title.
    readonly property bool tabletMenu: Metrics.menuTablet(width, height)
    readonly property real cardW: width * (tabletMenu ? 0.558 : 0.36)
    readonly property real cardH: height * (tabletMenu ? 0.3 : 0.28)
    readonly property real rowShift: tabletMenu ? height * 0.12 : 0
    // The controller lifts the second row by more than the first: it starts
    // lower on tablets, so that a gap stays between the shrunken rows.
    readonly property real secondRowY: height * (tabletMenu ? 0.78 : 0.75)
    // and it moves the pictures outwards by W/15 at the buttons' scale of
    // 0.69: they start that much further in, so that they end on their cards.
    readonly property real pictureInset: tabletMenu ? Math.floor(width / 15) / 0.69 : 0
    readonly property real leftX: width * (tabletMenu ? 0.18 : 0.25)
    readonly property real rightX: width - leftX

    Logo {
        x: 40 * Theme.u
        y: 30 * Theme.u
        size: 74 * Theme.u
    }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height * 0.11 - height / 2
        text: qsTr("What shall we do today?")
        font.pixelSize: Theme.headSize
    }
    // Who is learning: the chooser's colour and initial, and the name.
    Row {
        objectName: "signed_in"
        visible: controller.student !== ""
        x: 40 * Theme.u
        y: 112 * Theme.u
        spacing: 12 * Theme.u
        Rectangle {
            width: 54 * Theme.u
            height: width
            radius: width / 2
            color: Theme.studentColor(controller.student)
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: Theme.studentInitial(controller.student)
                color: Theme.textOn(parent.color)
                font.family: Theme.font
                font.bold: true
                font.pixelSize: parent.height * 0.55
            }
        }
        Body {
            objectName: "signed_in_name"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, screen.width * 0.22)
            // A long name gets smaller before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.leastText
            elide: Text.ElideRight
            font.bold: true
            text: controller.student
        }
    }
    IconButton {
        objectName: "btn_progress"
        glyph: "🌟"
        name: qsTr("My progress")
        x: screen.width - 2 * width - 56 * Theme.u
        y: 30 * Theme.u
        onClicked: controller.GotoProgress()
    }
    IconButton {
        objectName: "btn_settings"
        glyph: "⚙️"
        name: qsTr("Settings")
        x: screen.width - width - 36 * Theme.u
        y: 30 * Theme.u
        onClicked: controller.GotoSettings()
    }

    // Placed by centre position: the tablet arrangement moves them from code.
    MenuButton {
        objectName: "btn1"
        picture: "📚"; label: qsTr("My Vocabulary"); color: Theme.ocean
        width: screen.cardW; height: screen.cardH; inset: screen.pictureInset
        x: screen.leftX - width / 2; y: screen.height * 0.38 + screen.rowShift - height / 2
        onClicked: controller.Govocabulary()
    }
    MenuButton {
        objectName: "btn2"
        picture: "🌍"; label: qsTr("Window to the World"); color: Theme.mint; mirrored: true
        width: screen.cardW; height: screen.cardH; inset: screen.pictureInset
        x: screen.rightX - width / 2; y: screen.height * 0.38 + screen.rowShift - height / 2
        onClicked: controller.GoWindowtotheWorld()
    }
    MenuButton {
        objectName: "btn3"
        picture: "🪄"; label: qsTr("Magic 3D"); color: Theme.grape
        width: screen.cardW; height: screen.cardH; inset: screen.pictureInset
        x: screen.leftX - width / 2; y: screen.secondRowY + screen.rowShift - height / 2
        onClicked: controller.GotoRA()
    }
    MenuButton {
        objectName: "btn4"
        picture: "✅"; label: qsTr("Checkpoints"); color: Theme.coral; mirrored: true
        width: screen.cardW; height: screen.cardH; inset: screen.pictureInset
        x: screen.rightX - width / 2; y: screen.secondRowY + screen.rowShift - height / 2
        onClicked: controller.GotoCheckpoints()
    }

    Loading { objectName: "loading" }
}
