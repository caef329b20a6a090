import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui
import Facets.Window

// The stamp board: the four part cards with their stamps, the student's
// photo and the four reading links.
Item {
    id: screen
    required property Windowtotheworld controller
    readonly property real u: Theme.u
    readonly property real w: width
    readonly property real h: height
    anchors.fill: parent
    // The board's way back to the menu; the panels opened over it cover it
    // with their own back button.
    BackButton {
        objectName: "btn_menu"
        z: 0
        onClicked: controller.GotoMenu()
    }
    Title {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22 * screen.u
        text: qsTr("Window to the World")
    }
    Body {
        id: instruction
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84 * screen.u
        //~ spoken instruction
        text: qsTr("Open a part and win its stamp!") + " 🌍"
        color: Theme.inkSoft
    }
    SpeakButton {
        says: instruction.text
        // Beside the instruction, clear of the end of a longer title above it.
        x: Math.max(instruction.x + instruction.width + 12 * screen.u, title.x + title.width + 4 * screen.u)
        y: instruction.y + (instruction.height - height) / 2
    }

    readonly property real cardW: screen.w * 0.15
    readonly property real cardGap: screen.w * 0.012
    readonly property real cardY: screen.h * 0.2
    // The cards end above a band the celebration's button and the story's
    // last button use, so that a second tap there opens nothing.
    readonly property real cardH: screen.h * 0.54
    readonly property real stampSide: Math.min(screen.cardW * 0.82, screen.h * 0.25)

    Repeater {
        model: [["clickLabel1", "A", qsTr("Amira's day"), Theme.coral, "👧"],
                ["clickLabel2", "B", qsTr("At school"), Theme.ocean, "🎒"],
                ["clickLabel3", "C", qsTr("Green School"), Theme.mint, "🌳"],
                ["clickLabel4", "D", qsTr("Omar's story"), Theme.grape, "👦"]]
        delegate: PartCard {
            required property var modelData
            required property int index
            objectName: modelData[0]
            letter: modelData[1]
            label: modelData[2]
            color: modelData[3]
            picture: modelData[4]
            x: screen.w * 0.03 + index * (screen.cardW + screen.cardGap)
            y: screen.cardY
            width: screen.cardW
            height: screen.cardH
            stampSide: screen.stampSide
            onClicked: [controller.clickLabel1, controller.clickLabel2,
                        controller.clickLabel3, controller.clickLabel4][index]()
        }
    }
    // The stamps: for part k, child 2k-2 not won yet and child 2k-1 won.
    Item {
        objectName: "selos"
        visible: screen.controller.shown.selos
        anchors.fill: parent
        // Named so that the controller's child indexes skip it.
        Repeater {
            objectName: "_facetsStamps"
            model: 8
            delegate: LessonStamp {
                required property int index
                part: Math.floor(index / 2) + 1
                won: index % 2 === 1
                x: screen.w * 0.03 + (part - 1) * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
                y: screen.cardY + 14 * screen.u
                width: screen.stampSide
                height: width
                objectName: "stamp_" + part + (won ? "_on" : "_off")
                asynchronous: won
                visible: won === (screen.controller.stamps[part - 1] === true)
            }
        }
    }

    // The student's own photo.
    Card {
        id: photoCard
        x: screen.w * 0.69
        y: screen.h * 0.2
        width: screen.w * 0.28
        height: screen.cardH
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14 * screen.u
            text: qsTr("Me and my world")
            color: Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.smallSize
        }
        Rectangle {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50 * screen.u
            width: Math.min(parent.width * 0.78, parent.height * 0.44)
            height: width
            radius: 18 * screen.u
            color: Theme.sky
            border.width: 4 * screen.u
            border.color: Theme.sun
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "📷"
                font.family: Theme.emoji
                font.pixelSize: parent.width * 0.4
                opacity: 0.6
            }
            Image {
                objectName: "MyPhoto"
                anchors.fill: parent
                anchors.margins: 8 * screen.u
                fillMode: Image.PreserveAspectCrop
                source: screen.controller.photo
                visible: screen.controller.shown.MyPhoto
            }
        }
        FButton {
            objectName: "btn_add_photo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.y + frame.height + 14 * screen.u
            text: qsTr("My photo")
            glyph: "📸"
            color: Theme.coral
            size: Theme.smallSize
            onClicked: controller.AddPhoto()
        }
        Text {
            textFormat: Text.PlainText
            objectName: "result_txt"
            text: screen.controller.photoNote
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12 * screen.u
            width: parent.width * 0.9
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.inkSoft
            font.family: Theme.font
            font.pixelSize: Math.max(Theme.leastText, 12 * screen.u)
        }
    }

    // The four reading links.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.h * 0.85
        spacing: 16 * screen.u
        Repeater {
            model: [["link_tour", "🏫", qsTr("School tour 360°"), Theme.mint],
                    ["link_pictures", "🖼️", qsTr("Children's pictures"), Theme.ocean],
                    ["link_article", "📰", qsTr("Life in the camp"), Theme.grape],
                    ["link_day", "☀️", qsTr("A day with Amal"), Theme.coral]]
            delegate: FButton {
                required property var modelData
                required property int index
                objectName: modelData[0]
                glyph: modelData[1]
                text: modelData[2]
                color: modelData[3]
                size: Theme.smallSize
                width: screen.w * 0.22
                onClicked: [controller.gotoGreen, controller.OpenLink1,
                            controller.OpenLink2, controller.OpenLink3][index]()
            }
        }
    }
}
