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

    // ------------------------------------------------------------ the board
    // The board's way back to the menu; the panels opened over it cover it
    // with their own back button.
    BackButton {
        objectName: "btn_menu"
        z: 0
        onClicked: controller.GotoMenu()
    }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22 * screen.u
        text: "Window to the World"
    }
    Body {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84 * screen.u
        text: "Open a part and win its stamp! 🌍"
        color: Theme.inkSoft
    }

    readonly property real cardW: screen.w * 0.15
    readonly property real cardGap: screen.w * 0.012
    readonly property real cardY: screen.h * 0.2
    readonly property real cardH: screen.h * 0.6
    readonly property real stampSide: Math.min(screen.cardW * 0.82, screen.h * 0.25)

    Repeater {
        model: [["clickLabel1", "A", "Amira's day", Theme.coral, "👧"],
                ["clickLabel2", "B", "At school", Theme.ocean, "🎒"],
                ["clickLabel3", "C", "Green School", Theme.mint, "🌳"],
                ["clickLabel4", "D", "Omar's story", Theme.grape, "👦"]]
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
        anchors.fill: parent
        Image {
            x: screen.w * 0.03 + 0 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_1_off"
            source: "qrc:/content/lesson/stamp_1_off.png"
            sourceSize.width: 256
        }
        Image {
            x: screen.w * 0.03 + 0 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_1_on"
            asynchronous: true
            source: "qrc:/content/lesson/stamp_1_on.png"
            sourceSize.width: 256
            visible: false
        }
        Image {
            x: screen.w * 0.03 + 1 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_2_off"
            source: "qrc:/content/lesson/stamp_2_off.png"
            sourceSize.width: 256
        }
        Image {
            x: screen.w * 0.03 + 1 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_2_on"
            asynchronous: true
            source: "qrc:/content/lesson/stamp_2_on.png"
            sourceSize.width: 256
            visible: false
        }
        Image {
            x: screen.w * 0.03 + 2 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_3_off"
            source: "qrc:/content/lesson/stamp_3_off.png"
            sourceSize.width: 256
        }
        Image {
            x: screen.w * 0.03 + 2 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_3_on"
            asynchronous: true
            source: "qrc:/content/lesson/stamp_3_on.png"
            sourceSize.width: 256
            visible: false
        }
        Image {
            x: screen.w * 0.03 + 3 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_4_off"
            source: "qrc:/content/lesson/stamp_4_off.png"
            sourceSize.width: 256
        }
        Image {
            x: screen.w * 0.03 + 3 * (screen.cardW + screen.cardGap) + (screen.cardW - width) / 2
            y: screen.cardY + 14 * screen.u
            width: screen.stampSide
            height: width
            objectName: "stamp_4_on"
            asynchronous: true
            source: "qrc:/content/lesson/stamp_4_on.png"
            sourceSize.width: 256
            visible: false
        }
    }

    // The student's own photo.
    Card {
        id: photoCard
        x: screen.w * 0.69
        y: screen.h * 0.2
        width: screen.w * 0.28
        height: screen.h * 0.6
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14 * screen.u
            text: "Me and my world"
            color: Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.smallSize
        }
        Rectangle {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50 * screen.u
            width: Math.min(parent.width * 0.78, parent.height * 0.55)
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
                visible: false
            }
        }
        FButton {
            objectName: "btn_add_photo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.y + frame.height + 14 * screen.u
            text: "My photo"
            glyph: "📸"
            color: Theme.coral
            size: Theme.smallSize
            onClicked: controller.AddPhoto()
        }
        Text {
            textFormat: Text.PlainText
            objectName: "result_txt"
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
            model: [["link_tour", "🏫", "School tour 360°", Theme.mint],
                    ["link_pictures", "🖼️", "Children's pictures", Theme.ocean],
                    ["link_article", "📰", "Life in the camp", Theme.grape],
                    ["link_day", "☀️", "A day with Amal", Theme.coral]]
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

    // ------------------------------------------------------------ part A
    LessonPanel {
        objectName: "Activity1"
        title: "Part A · Amira's day"
        accent: Theme.coral
        onBack: controller.BacktoMenu()
        Card {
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
                x: amira.x + amira.width + 18 * screen.u
                y: 12 * screen.u
                width: parent.width - x - 16 * screen.u
                font.pixelSize: Theme.smallSize
                text: "Amira is nine years old. She lives with her family in a big camp in the desert. Every morning she walks to school with her brother. She loves drawing and English. After school she plays football with her friends."
            }
        }
        Body {
            x: screen.w * 0.03; y: screen.h * 0.35
            font.pixelSize: Theme.smallSize
            color: Theme.inkSoft
            text: "Turn on the sentences that are true!"
        }
        Item {
            objectName: "lista"
            anchors.fill: parent
            Statement { text: "Amira is nine years old."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.47 - height / 2 }
            Statement { text: "She lives with her family."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.555 - height / 2 }
            Statement { text: "She lives in a big city by the sea."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.64 - height / 2 }
            Statement { text: "She walks to school."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.725 - height / 2 }
            QuizSwitch { objectName: "Myswitch1"; x: screen.w * 0.03; y: screen.h * 0.47 - height / 2; onToggled: controller.Change_Switch1() }
            QuizSwitch { objectName: "Myswitch2"; x: screen.w * 0.03; y: screen.h * 0.555 - height / 2; onToggled: controller.Change_Switch2() }
            QuizSwitch { objectName: "Myswitch3"; x: screen.w * 0.03; y: screen.h * 0.64 - height / 2; onToggled: controller.Change_Switch3() }
            QuizSwitch { objectName: "Myswitch4"; x: screen.w * 0.03; y: screen.h * 0.725 - height / 2; onToggled: controller.Change_Switch4() }
            Statement { text: "She loves drawing."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.47 - height / 2 }
            Statement { text: "She goes to school at night."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.555 - height / 2 }
            Statement { text: "She plays football after school."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.64 - height / 2 }
            Statement { text: "She doesn't like English."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.725 - height / 2 }
            QuizSwitch { objectName: "Myswitch5"; x: screen.w * 0.40; y: screen.h * 0.47 - height / 2; onToggled: controller.Change_Switch5() }
            QuizSwitch { objectName: "Myswitch6"; x: screen.w * 0.40; y: screen.h * 0.555 - height / 2; onToggled: controller.Change_Switch6() }
            QuizSwitch { objectName: "Myswitch7"; x: screen.w * 0.40; y: screen.h * 0.64 - height / 2; onToggled: controller.Change_Switch7() }
            QuizSwitch { objectName: "Myswitch8"; x: screen.w * 0.40; y: screen.h * 0.725 - height / 2; onToggled: controller.Change_Switch8() }
        }
        Item {
            objectName: "botoesGRP2"
            anchors.fill: parent
            WordChip { glyph: "📖"; word: "Words"; x: screen.w * 0.89 - width / 2; y: screen.h * 0.17; header: true }
            WordChip { glyph: "⛺"; word: "camp"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "👪"; word: "family"; x: screen.w * 0.935 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🏜️"; word: "desert"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🌅"; word: "morning"; x: screen.w * 0.935 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "⚽"; word: "football"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 3 * 64 * screen.u; width: 150 * screen.u }
        }
        Item {
            objectName: "Slots2"
            x: screen.w * 0.40 - width / 2; y: screen.h * 0.80 - height / 2
            width: 420 * screen.u; height: Theme.touch
            FButton { objectName: "checkBtn"; anchors.centerIn: parent; text: "Check"; glyph: "✅"; color: Theme.leaf; onClicked: controller.checkBtn() }
        }
    }

    // ------------------------------------------------------------ part B
    LessonPanel {
        objectName: "Activity"
        title: "Part B · At school"
        accent: Theme.ocean
        onBack: controller.BacktoMenu()
        VideoPanel {
            clip: "school_things"
            x: (screen.w - width) / 2
            y: screen.h * 0.16
            height: screen.h * 0.62
            width: height * 16 / 9
        }
        FButton {
            objectName: "btn_goto_fotos"
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.h * 0.83
            text: "Find the school things!"
            glyph: "🔎"
            color: Theme.sun
            textColor: Theme.ink
            onClicked: controller.GotoFotos()
        }
    }
    LessonPanel {
        objectName: "Fotos"
        title: "Part B · Find the school things"
        accent: Theme.ocean
        onBack: controller.BacktoMenu()
        CriaImagens { }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.h * 0.155
            width: screen.w * 0.7
            height: 96 * screen.u
            Body {
                anchors.centerIn: parent
                width: parent.width - 40 * screen.u
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                text: "🎒 Which things do children use at school? Tap all of them!"
            }
        }
        FButton {
            objectName: "btn_video_again"
            x: screen.w - width - 24 * screen.u
            y: 14 * screen.u
            text: "Watch again"
            glyph: "🎬"
            color: Theme.sun
            textColor: Theme.ink
            size: Theme.smallSize
            onClicked: controller.GoBackVideo()
        }
        // The strip: it moves; its pictures are copies of the templates.
        Item {
            objectName: "GRP_Array"
            x: 0; y: screen.h / 2
            width: 0; height: 0
            Item { objectName: "IMG_array" }
        }
        Item {
            objectName: "imgGrp"
            visible: false
            Template { CarouselPicture { number: 0 } }
            Template { CarouselPicture { number: 1 } }
            Template { CarouselPicture { number: 2 } }
            Template { CarouselPicture { number: 3 } }
            Template { CarouselPicture { number: 4 } }
            Template { CarouselPicture { number: 5 } }
            Template { CarouselPicture { number: 6 } }
            Template { CarouselPicture { number: 7 } }
            Template { CarouselPicture { number: 8 } }
            Template { CarouselPicture { number: 9 } }
            Template { CarouselPicture { number: 10 } }
            Template { CarouselPicture { number: 11 } }
            Template { CarouselPicture { number: 12 } }
            Template { CarouselPicture { number: 13 } }
            Template { CarouselPicture { number: 14 } }
            Template { CarouselPicture { number: 15 } }
            Template { CarouselPicture { number: 16 } }
            Template { CarouselPicture { number: 17 } }
            Template { CarouselPicture { number: 18 } }
            Template { CarouselPicture { number: 19 } }
            Template { CarouselPicture { number: 20 } }
            Template { CarouselPicture { number: 21 } }
            Template { CarouselPicture { number: 22 } }
        }
        Template {
            objectName: "mask_foto"
            Image {
                width: 200 * screen.u
                height: width
                asynchronous: true
                source: "qrc:/content/lesson/mask.png"
                sourceSize.width: 320
                MouseArea { anchors.fill: parent }
            }
        }
        Item { objectName: "anim1" }
    }

    // ------------------------------------------------------------ part C
    LessonPanel {
        objectName: "Activity2"
        title: "Part C · Green School"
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
                font.pixelSize: Theme.smallSize
                text: "Welcome to Green School! Our school has a big garden with tall trees. There are twelve classrooms and a library with lots of books. We eat lunch together, and at break time we play in the garden. The roof has solar panels: they make electricity from the sun."
            }
        }
        Body {
            x: screen.w * 0.03; y: screen.h * 0.362
            font.pixelSize: Theme.smallSize
            color: Theme.inkSoft
            text: "Turn on the sentences that are true!"
        }
        Item {
            objectName: "lista2"
            anchors.fill: parent
            Statement { text: "The school has a garden."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.50 - height / 2 }
            Statement { text: "The trees are very small."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.57 - height / 2 }
            Statement { text: "There is a library."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.64 - height / 2 }
            Statement { text: "There are no books."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.71 - height / 2 }
            Statement { text: "The children eat lunch together."; x: screen.w * 0.03 + 104 * screen.u; y: screen.h * 0.78 - height / 2 }
            Statement { text: "They play in the garden at break time."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.50 - height / 2 }
            Statement { text: "The school is on a boat."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.57 - height / 2 }
            Statement { text: "The roof makes electricity."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.64 - height / 2 }
            Statement { text: "There are twelve classrooms."; x: screen.w * 0.40 + 104 * screen.u; y: screen.h * 0.71 - height / 2 }
            QuizSwitch { objectName: "Myswitch9"; x: screen.w * 0.03; y: screen.h * 0.50 - height / 2; onToggled: controller.Change_Switch9() }
            QuizSwitch { objectName: "Myswitch10"; x: screen.w * 0.03; y: screen.h * 0.57 - height / 2; onToggled: controller.Change_Switch10() }
            QuizSwitch { objectName: "Myswitch11"; x: screen.w * 0.03; y: screen.h * 0.64 - height / 2; onToggled: controller.Change_Switch11() }
            QuizSwitch { objectName: "Myswitch12"; x: screen.w * 0.03; y: screen.h * 0.71 - height / 2; onToggled: controller.Change_Switch12() }
            QuizSwitch { objectName: "Myswitch13"; x: screen.w * 0.03; y: screen.h * 0.78 - height / 2; onToggled: controller.Change_Switch13() }
            QuizSwitch { objectName: "Myswitch14"; x: screen.w * 0.40; y: screen.h * 0.50 - height / 2; onToggled: controller.Change_Switch14() }
            QuizSwitch { objectName: "Myswitch15"; x: screen.w * 0.40; y: screen.h * 0.57 - height / 2; onToggled: controller.Change_Switch15() }
            QuizSwitch { objectName: "Myswitch16"; x: screen.w * 0.40; y: screen.h * 0.64 - height / 2; onToggled: controller.Change_Switch16() }
            QuizSwitch { objectName: "Myswitch17"; x: screen.w * 0.40; y: screen.h * 0.71 - height / 2; onToggled: controller.Change_Switch17() }
        }
        Item {
            objectName: "botoesGRP3"
            anchors.fill: parent
            WordChip { glyph: "🏫"; word: "Words"; x: screen.w * 0.89 - width / 2; y: screen.h * 0.17; header: true }
            WordChip { glyph: "🌳"; word: "garden"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "📚"; word: "library"; x: screen.w * 0.935 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🍲"; word: "lunch"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🔔"; word: "break"; x: screen.w * 0.935 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "☀️"; word: "sun"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 3 * 64 * screen.u; width: 150 * screen.u }
        }
        Item {
            objectName: "Slots3"
            x: screen.w * 0.45 - width / 2; y: screen.h * 0.83 - height / 2
            width: 640 * screen.u; height: Theme.touch
            Row {
                anchors.centerIn: parent
                spacing: 24 * screen.u
                FButton { objectName: "checkBtn2"; text: "Check"; glyph: "✅"; color: Theme.leaf; onClicked: controller.checkBtn2() }
                FButton { objectName: "btn_read_more"; text: "Read more"; glyph: "📖"; color: Theme.ocean; onClicked: controller.gotoNextScreen() }
            }
        }
    }
    LessonPanel {
        objectName: "Activity3"
        title: "Part C · A day at Green School"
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
            WordChip { glyph: "📖"; word: "Words"; x: screen.w * 0.89 - width / 2; y: screen.h * 0.17; header: true }
            WordChip { glyph: "🎵"; word: "song"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🐦"; word: "birds"; x: screen.w * 0.935 - width / 2; y: screen.h * 0.17 + 1 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🎨"; word: "art"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🎶"; word: "music"; x: screen.w * 0.935 - width / 2; y: screen.h * 0.17 + 2 * 64 * screen.u; width: 150 * screen.u }
            WordChip { glyph: "🍅"; word: "tomatoes"; x: screen.w * 0.845 - width / 2; y: screen.h * 0.17 + 3 * 64 * screen.u; width: 150 * screen.u }
        }
        Item {
            objectName: "Slots4"
            x: screen.w * 0.41 - width / 2; y: screen.h * 0.80 - height / 2
            width: 420 * screen.u; height: Theme.touch
            FButton { objectName: "btn_done_reading"; anchors.centerIn: parent; text: "Back to the stamps"; glyph: "⭐"; color: Theme.mint; onClicked: controller.BacktoMenu() }
        }
    }

    // ------------------------------------------------------------ part D
    LessonPanel {
        id: dragPanel
        objectName: "Activity4"
        title: "Part D · What do you do at school?"
        accent: Theme.grape
        onBack: controller.BacktoMenu()
        Body {
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.h * 0.15
            text: "Drag a word to each picture! ✋"
            color: Theme.inkSoft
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
        Item {
            objectName: "Slots1"
            x: screen.w * 0.42; y: screen.h * 0.52
            width: screen.w * 0.54; height: 62 * screen.u
            SlotTarget { objectName: "slot1"; glyph: "📖"; color: Theme.coral; x: parent.width * 0.17 - width / 2 }
            SlotTarget { objectName: "slot2"; glyph: "🎨"; color: Theme.ocean; x: parent.width * 0.5 - width / 2 }
            SlotTarget { objectName: "slot3"; glyph: "⚽"; color: Theme.leaf; x: parent.width * 0.83 - width / 2 }
        }
        FButton {
            objectName: "gotoTela2"
            x: screen.w - width - 40 * screen.u
            y: screen.h * 0.86
            text: "Next"
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela2()
        }
    }
    LessonPanel {
        objectName: "Activity5"
        title: "Part D · Omar's story (1/4)"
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
            text: "Next"
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela3()
        }
    }
    LessonPanel {
        objectName: "Activity6"
        title: "Part D · Omar's story (2/4)"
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
            text: "Next"
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela4()
        }
    }
    LessonPanel {
        objectName: "Activity7"
        title: "Part D · Omar's story (3/4)"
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
            text: "Next"
            glyph: "➡️"
            color: Theme.grape
            onClicked: controller.gotoTela5()
        }
    }
    LessonPanel {
        objectName: "Activity8"
        title: "Part D · Omar's story (4/4)"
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
                text: "🏅 You finished the story! 🎉"
                color: Theme.grape
                font.family: Theme.font
                font.bold: true
                font.pixelSize: Theme.bodySize
            }
        }
        FButton {
            objectName: "btn_story_end"
            x: screen.w - width - 40 * screen.u
            y: screen.h * 0.86
            text: "Back to the stamps"
            glyph: "⭐"
            color: Theme.mint
            onClicked: controller.BacktoMenu()
        }
    }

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
            text: "Skip"
            glyph: "⏭️"
            color: Theme.sun
            textColor: Theme.ink
            onClicked: controller.SkipVideo()
        }
    }
    Celebration {
        objectName: "jaGanhei"
        title: "Well done!"
        message: "You won a stamp for your passport!"
        buttonText: "Back to the stamps"
        buttonName: "btn_ganhei"
        onGo: controller.BacktoMenu()
    }
    Celebration {
        objectName: "jaGanhei2"
        title: "Great reading!"
        message: "You won the Green School stamp!"
        buttonText: "Back to the school"
        buttonName: "btn_ganhei2"
        onGo: controller.BackToGanhei()
    }
    // The alert: "alerta" 1 shows it, 0 fades it out.
    Item {
        id: alert
        objectName: "filtro"
        property int alerta: 0
        anchors.fill: parent
        z: 100
        Image {
            anchors.fill: parent
            asynchronous: true
            source: "qrc:/content/lesson/alert.png"
            opacity: alert.alerta === 1 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }
    // Why a save failed.
    MessageBox {
        objectName: "popUp_Box"
        onOk: visible = false
    }
}
