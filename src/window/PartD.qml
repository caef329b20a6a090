import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui
import Facets.Window

// Part D: the drag-and-drop words and Omar's story.
Item {
    id: screen
    required property Windowtotheworld controller
    readonly property real u: Theme.u
    readonly property real w: width
    readonly property real h: height
    anchors.fill: parent
    LessonPanel {
        id: dragPanel
        objectName: "Activity4"
        visible: screen.controller.shown.Activity4
        title: qsTr("Part D · What do you do at school?")
        accent: Theme.grape
        onBack: controller.BacktoMenu()
        Body {
            id: instruction
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.h * 0.15
            //~ spoken instruction
            text: qsTr("Drag a word to each picture!") + " ✋"
            color: Theme.inkSoft
        }
        SpeakButton {
            says: instruction.text
            x: instruction.x + instruction.width + 12 * screen.u
            y: instruction.y + (instruction.height - height) / 2
        }
        // The slots before the words: a word laid on a slot is drawn over it.
        Item {
            objectName: "Slots1"
            x: screen.w * 0.42; y: screen.h * 0.52
            width: screen.w * 0.54; height: 62 * screen.u
            SlotTarget { objectName: "slot1"; glyph: "📖"; fits: "btn_001"; color: Theme.coral; x: parent.width * 0.17 - width / 2 }
            SlotTarget { objectName: "slot2"; glyph: "🎨"; fits: "btn_003"; color: Theme.ocean; x: parent.width * 0.5 - width / 2 }
            SlotTarget { objectName: "slot3"; glyph: "⚽"; fits: "btn_005"; color: Theme.leaf; x: parent.width * 0.83 - width / 2 }
        }
        Item {
            objectName: "botoesGRP1"
            anchors.fill: parent
            WordTile { objectName: "btn_001"; word: "read"; screenHeight: screen.h; x: screen.w * 0.10 - width / 2; y: screen.h * 0.25 - height / 2 }
            WordTile { objectName: "btn_002"; word: "sing"; screenHeight: screen.h; x: screen.w * 0.26 - width / 2; y: screen.h * 0.25 - height / 2 }
            WordTile { objectName: "btn_003"; word: "draw"; screenHeight: screen.h; x: screen.w * 0.10 - width / 2; y: screen.h * 0.38 - height / 2 }
            WordTile { objectName: "btn_004"; word: "swim"; screenHeight: screen.h; x: screen.w * 0.26 - width / 2; y: screen.h * 0.38 - height / 2 }
            WordTile { objectName: "btn_005"; word: "play"; screenHeight: screen.h; x: screen.w * 0.10 - width / 2; y: screen.h * 0.51 - height / 2 }
            WordTile { objectName: "btn_006"; word: "cook"; screenHeight: screen.h; x: screen.w * 0.26 - width / 2; y: screen.h * 0.51 - height / 2 }
        }
        // How many words fit their pictures, and a cheer when all three do.
        Rectangle {
            x: screen.w * 0.69 - width / 2
            y: screen.h * 0.71
            width: dropCount.implicitWidth + 48 * screen.u
            height: dropCount.implicitHeight + 16 * screen.u
            radius: height / 2
            color: Theme.paper
            border.width: 3 * screen.u
            border.color: Theme.grape
            Body {
                id: dropCount
                objectName: "drop_count"
                anchors.centerIn: parent
                font.bold: true
                text: qsTr("%1 of %2").arg(screen.controller.fitting).arg(3)
            }
        }
        Body {
            objectName: "all_fit"
            visible: screen.controller.fitting === 3
            x: screen.w * 0.69 - width / 2
            y: screen.h * 0.80
            font.bold: true
            color: Theme.grape
            text: qsTr("All three fit! Well done! 🎉")
        }
        FButton {
            objectName: "gotoTela2"
            x: screen.w - width - 40 * screen.u
            y: screen.h * 0.86
            text: qsTr("Next")
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela2()
        }
    }
    LessonPanel {
        objectName: "Activity5"
        visible: screen.controller.shown.Activity5
        title: qsTr("Part D · Omar's story (1/4)")
        accent: Theme.grape
        onBack: controller.BacktoMenu()
        Image {
            objectName: "MyFoto1"
            x: screen.w * 0.05
            y: screen.h * 0.17
            width: screen.w * 0.48
            height: width * 2 / 3
            asynchronous: true
            source: "qrc:/content/lesson/story1.png"
            sourceSize.width: 720
        }
        Card {
            x: screen.w * 0.57
            y: screen.h * 0.22
            width: screen.w * 0.38
            height: screen.h * 0.46
            Body {
                anchors.fill: parent
                anchors.margins: 28 * screen.u
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.headSize
                font.bold: true
                text: "Omar wakes up early. The sun comes up over the camp."
            }
        }
        FButton {
            objectName: "gotoTela3"
            x: screen.w - width - 40 * screen.u
            y: screen.h * 0.86
            text: qsTr("Next")
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela3()
        }
    }
    LessonPanel {
        objectName: "Activity6"
        visible: screen.controller.shown.Activity6
        title: qsTr("Part D · Omar's story (2/4)")
        accent: Theme.grape
        onBack: controller.BacktoMenu()
        Image {
            objectName: "MyFoto2"
            x: screen.w * 0.05
            y: screen.h * 0.17
            width: screen.w * 0.48
            height: width * 2 / 3
            asynchronous: true
            source: "qrc:/content/lesson/story2.png"
            sourceSize.width: 720
        }
        Card {
            x: screen.w * 0.57
            y: screen.h * 0.22
            width: screen.w * 0.38
            height: screen.h * 0.46
            Body {
                anchors.fill: parent
                anchors.margins: 28 * screen.u
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.headSize
                font.bold: true
                text: "He helps his mum carry water to their tent."
            }
        }
        FButton {
            objectName: "gotoTela4"
            x: screen.w - width - 40 * screen.u
            y: screen.h * 0.86
            text: qsTr("Next")
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela4()
        }
    }
    LessonPanel {
        objectName: "Activity7"
        visible: screen.controller.shown.Activity7
        title: qsTr("Part D · Omar's story (3/4)")
        accent: Theme.grape
        onBack: controller.BacktoMenu()
        Image {
            objectName: "MyFoto3"
            x: screen.w * 0.05
            y: screen.h * 0.17
            width: screen.w * 0.48
            height: width * 2 / 3
            asynchronous: true
            source: "qrc:/content/lesson/story3.png"
            sourceSize.width: 720
        }
        Card {
            x: screen.w * 0.57
            y: screen.h * 0.22
            width: screen.w * 0.38
            height: screen.h * 0.46
            Body {
                anchors.fill: parent
                anchors.margins: 28 * screen.u
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.headSize
                font.bold: true
                text: "At school, Omar learns English with his teacher and his friends."
            }
        }
        FButton {
            objectName: "gotoTela5"
            x: screen.w - width - 40 * screen.u
            y: screen.h * 0.86
            text: qsTr("Next")
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela5()
        }
    }
    LessonPanel {
        objectName: "Activity8"
        visible: screen.controller.shown.Activity8
        title: qsTr("Part D · Omar's story (4/4)")
        accent: Theme.grape
        onBack: controller.BacktoMenu()
        Image {
            objectName: "MyFoto4"
            x: screen.w * 0.05
            y: screen.h * 0.17
            width: screen.w * 0.48
            height: width * 2 / 3
            asynchronous: true
            source: "qrc:/content/lesson/story4.png"
            sourceSize.width: 720
        }
        Card {
            x: screen.w * 0.57
            y: screen.h * 0.22
            width: screen.w * 0.38
            height: screen.h * 0.46
            Body {
                anchors.fill: parent
                anchors.margins: 28 * screen.u
                anchors.bottomMargin: 28 * screen.u + finished.height * 1.6
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.headSize
                font.bold: true
                text: "In the evening, Omar draws his dream: a window to the whole world!"
            }
            Text {
                textFormat: Text.PlainText
                id: finished
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28 * screen.u
                text: "🏅 " + qsTr("You finished the story!") + " 🎉"
                color: Theme.grape
                font.family: Theme.font
                font.bold: true
                font.pixelSize: Theme.bodySize
            }
        }
        Body {
            objectName: "lesson_done"
            visible: screen.controller.shown.lesson_done
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.h * 0.695
            font.bold: true
            color: Theme.grape
            text: qsTr("You did the whole lesson! All four stamps are yours! 🌍")
        }
        Confetti { running: parent.visible }
        FButton {
            objectName: "btn_story_end"
            // Between the board's cards and its links: where nothing of the
            // board takes a second tap.
            x: screen.w - width - 40 * screen.u
            y: screen.h * 0.795 - height / 2
            text: qsTr("Back to the stamps")
            glyph: "⭐"
            color: Theme.mint
            onClicked: controller.BacktoMenu()
        }
    }
}
