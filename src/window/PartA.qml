import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui
import Facets.Window

// Part A: Amira's day, a switch quiz.
Item {
    id: screen
    required property Windowtotheworld controller
    readonly property real u: Theme.u
    readonly property real w: width
    readonly property real h: height
    anchors.fill: parent
    LessonPanel {
        objectName: "Activity1"
        visible: screen.controller.shown.Activity1
        title: qsTr("Part A · Amira's day")
        accent: Theme.coral
        onBack: controller.BacktoMenu()
        Card {
            id: storyCard
            x: screen.w * 0.03
            y: screen.h * 0.145
            width: screen.w * 0.76
            height: screen.h * 0.2
            Image {
                id: amira
                x: 12 * screen.u; y: 10 * screen.u
                height: parent.height - 26 * screen.u
                width: height * 1.5
                asynchronous: true
                source: "qrc:/content/lesson/amira.png"
                sourceSize.width: 720
            }
            Body {
                id: story
                x: amira.x + amira.width + 18 * screen.u
                y: 12 * screen.u
                width: parent.width - x - 16 * screen.u
                font.pixelSize: Theme.readingSize
                text: "Amira is nine years old. She lives with her family in a big camp in the desert. Every morning she walks to school with her brother. She loves drawing and English. After school she plays football with her friends."
            }
        }
        Body {
            id: instruction
            x: screen.w * 0.03; y: screen.h * 0.35
            font.pixelSize: Theme.smallSize
            color: Theme.inkSoft
            //~ spoken instruction
            text: qsTr("Turn on the sentences that are true!")
        }
        SpeakButton {
            // The room between the story's last line and the first statement.
            readonly property real room: statements.firstRowTop - storyCard.y - story.y - story.contentHeight - 4 * screen.u
            says: instruction.text
            x: instruction.x + instruction.width + 12 * screen.u
            // Beside the instruction, above the statements; a little smaller
            // where a short screen leaves less room.
            width: Math.max(40, Math.min(implicitWidth, room))
            height: width
            y: Math.min(instruction.y + (instruction.height - height) / 2, statements.firstRowTop - height - 2 * screen.u)
        }
        QuizList {
            id: statements
            objectName: "lista"
            controller: screen.controller
            split: 4
            rows: [["Amira is nine years old.", 1, 0.03, 0.47],
                   ["She lives with her family.", 2, 0.03, 0.555],
                   ["She lives in a big city by the sea.", 3, 0.03, 0.64],
                   ["She walks to school.", 4, 0.03, 0.725],
                   ["She loves drawing.", 5, 0.40, 0.47],
                   ["She goes to school at night.", 6, 0.40, 0.555],
                   ["She plays football after school.", 7, 0.40, 0.64],
                   ["She doesn't like English.", 8, 0.40, 0.725]]
        }
        Item {
            objectName: "botoesGRP2"
            anchors.fill: parent
            WordChip { glyph: "📖"; word: qsTr("Words"); x: screen.w * 0.895 - width / 2; y: screen.h * 0.17; width: screen.w * 0.19; header: true }
            WordChip { glyph: "⛺"; word: "camp"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "👪"; word: "family"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🏜️"; word: "desert"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 3 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🌅"; word: "morning"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 4 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "⚽"; word: "football"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 5 * 64 * screen.u; width: screen.w * 0.19 }
        }
        Item {
            objectName: "Slots2"
            x: screen.w * 0.40 - width / 2; y: screen.h * 0.83 - height / 2
            width: 420 * screen.u; height: Theme.touch
            FButton { objectName: "checkBtn"; anchors.centerIn: parent; text: qsTr("Check"); glyph: "✅"; color: Theme.leaf; onClicked: controller.checkBtn() }
        }
    }
}
