import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui
import Facets.Window

// Part C: Green School, a switch quiz and a text to read.
Item {
    id: screen
    required property Windowtotheworld controller
    readonly property real u: Theme.u
    readonly property real w: width
    readonly property real h: height
    anchors.fill: parent
    LessonPanel {
        objectName: "Activity2"
        visible: screen.controller.shown.Activity2
        title: qsTr("Part C · Green School")
        accent: Theme.mint
        onBack: controller.BacktoMenu()
        Card {
            x: screen.w * 0.03
            y: screen.h * 0.135
            width: screen.w * 0.76
            height: screen.h * 0.225
            Image {
                id: school
                x: 12 * screen.u; y: 10 * screen.u
                height: parent.height - 26 * screen.u
                width: height * 1.5
                asynchronous: true
                source: "qrc:/content/lesson/school.png"
                sourceSize.width: 720
            }
            Body {
                x: school.x + school.width + 18 * screen.u
                y: 12 * screen.u
                width: parent.width - x - 16 * screen.u
                font.pixelSize: Theme.readingSize
                text: "Welcome to Green School! Our school has a big garden with tall trees. There are twelve classrooms and a library with lots of books. We eat lunch together, and at break time we play in the garden. The roof has solar panels: they make electricity from the sun."
            }
        }
        Body {
            id: instruction
            x: screen.w * 0.03; y: screen.h * 0.362
            font.pixelSize: Theme.smallSize
            color: Theme.inkSoft
            //~ spoken instruction
            text: qsTr("Turn on the sentences that are true!")
        }
        SpeakButton {
            says: instruction.text
            x: instruction.x + instruction.width + 12 * screen.u
            y: instruction.y + (instruction.height - height) / 2
        }
        QuizList {
            objectName: "lista2"
            controller: screen.controller
            rows: [["The school has a garden.", 9, 0.03, 0.50],
                   ["The trees are very small.", 10, 0.03, 0.57],
                   ["There is a library.", 11, 0.03, 0.64],
                   ["There are no books.", 12, 0.03, 0.71],
                   ["The children eat lunch together.", 13, 0.03, 0.78],
                   ["They play in the garden at break time.", 14, 0.40, 0.50],
                   ["The school is on a boat.", 15, 0.40, 0.57],
                   ["The roof makes electricity.", 16, 0.40, 0.64],
                   ["There are twelve classrooms.", 17, 0.40, 0.71]]
        }
        Item {
            objectName: "botoesGRP3"
            anchors.fill: parent
            WordChip { glyph: "🏫"; word: qsTr("Words"); x: screen.w * 0.895 - width / 2; y: screen.h * 0.17; width: screen.w * 0.19; header: true }
            WordChip { glyph: "🌳"; word: "garden"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "📚"; word: "library"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🍲"; word: "lunch"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 3 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🔔"; word: "break"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 4 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "☀️"; word: "sun"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 5 * 64 * screen.u; width: screen.w * 0.19 }
        }
        Item {
            objectName: "Slots3"
            // Below the fifth statement: tablets keep it where it is set,
            // phones move it down by a tenth of the height.
            x: screen.w * 0.45 - width / 2; y: screen.h * (Metrics.tablet ? 0.89 : 0.83) - height / 2
            width: 640 * screen.u; height: Theme.touch
            Row {
                anchors.centerIn: parent
                spacing: 24 * screen.u
                FButton { objectName: "checkBtn2"; text: qsTr("Check"); glyph: "✅"; color: Theme.leaf; onClicked: controller.checkBtn2() }
                FButton { objectName: "btn_read_more"; text: qsTr("Read more"); glyph: "📖"; color: Theme.ocean; onClicked: controller.gotoNextScreen() }
            }
        }
    }
    LessonPanel {
        objectName: "Activity3"
        visible: screen.controller.shown.Activity3
        title: qsTr("Part C · A day at Green School")
        accent: Theme.mint
        onBack: controller.BacktoMenu()
        Card {
            x: screen.w * 0.05
            y: screen.h * 0.17
            width: screen.w * 0.72
            height: screen.h * 0.56
            Body {
                anchors.fill: parent
                anchors.margins: 30 * screen.u
                lineHeight: 1.3
                text: "At Green School, the day starts with a song. Then the children go to their classrooms. In the morning they read, write and count.\n\nAt eleven o'clock it is break time: the children run in the garden and look at the birds in the trees. After lunch they have art and music. Some children grow tomatoes in the school garden!\n\nAt three o'clock the school day ends, and everybody says: \"See you tomorrow!\""
            }
        }
        Item {
            objectName: "botoesGRP4"
            anchors.fill: parent
            WordChip { glyph: "📖"; word: qsTr("Words"); x: screen.w * 0.895 - width / 2; y: screen.h * 0.17; width: screen.w * 0.19; header: true }
            WordChip { glyph: "🎵"; word: "song"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🐦"; word: "birds"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🎨"; word: "art"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 3 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🎶"; word: "music"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 4 * 64 * screen.u; width: screen.w * 0.19 }
            WordChip { glyph: "🍅"; word: "tomatoes"; x: screen.w * 0.895 - width / 2; y: screen.h * 0.17 + 5 * 64 * screen.u; width: screen.w * 0.19 }
        }
        Item {
            objectName: "Slots4"
            x: screen.w * 0.41 - width / 2; y: screen.h * 0.80 - height / 2
            width: 420 * screen.u; height: Theme.touch
            FButton { objectName: "btn_done_reading"; anchors.centerIn: parent; text: qsTr("Back to the stamps"); glyph: "⭐"; color: Theme.mint; onClicked: controller.BacktoMenu() }
        }
    }
}
