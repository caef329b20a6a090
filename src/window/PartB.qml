import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui
import Facets.Window

// Part B: the school things video and the carousel of pictures.
Item {
    id: screen
    required property Windowtotheworld controller
    readonly property real u: Theme.u
    readonly property real w: width
    readonly property real h: height
    anchors.fill: parent
    LessonPanel {
        objectName: "Activity"
        visible: screen.controller.shown.Activity
        title: qsTr("Part B · At school")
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
            text: qsTr("Find the school things!")
            glyph: "🔎"
            color: Theme.sun
            textColor: Theme.ink
            onClicked: controller.GotoFotos()
        }
    }
    LessonPanel {
        objectName: "Fotos"
        visible: screen.controller.shown.Fotos
        title: qsTr("Part B · Find the school things")
        accent: Theme.ocean
        onBack: controller.BacktoMenu()
        CriaImagens { id: game }
        Card {
            id: instructionCard
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.h * 0.155
            width: screen.w * 0.7
            height: 96 * screen.u
            Body {
                id: instruction
                anchors.centerIn: parent
                // Centred, clear of the speaker on either side.
                width: parent.width - 2 * (speaker.width + 28 * screen.u)
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                //~ spoken instruction
                text: "🎒 " + qsTr("Which things do children use at school? Tap all of them!")
            }
            SpeakButton {
                id: speaker
                says: instruction.text
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 16 * screen.u
            }
        }
        FButton {
            objectName: "btn_video_again"
            x: screen.w - width - 24 * screen.u
            y: 14 * screen.u
            text: qsTr("Watch again")
            glyph: "🎬"
            color: Theme.sun
            textColor: Theme.ink
            size: Theme.smallSize
            onClicked: controller.GoBackVideo()
        }
        // How many of the right pictures are found: under the instruction,
        // above the strip, so that it hides no picture's word.
        Rectangle {
            z: 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: instructionCard.y + instructionCard.height + 24 * screen.u
            width: foundCount.implicitWidth + 48 * screen.u
            height: foundCount.implicitHeight + 16 * screen.u
            radius: height / 2
            color: Theme.paper
            border.width: 3 * screen.u
            border.color: Theme.ocean
            Body {
                id: foundCount
                objectName: "found_count"
                anchors.centerIn: parent
                font.bold: true
                text: qsTr("%1 of %2 found").arg(game.found).arg(11)
            }
        }
        // The strip: it moves; its pictures are copies of the templates.
        Item {
            objectName: "GRP_Array"
            readonly property bool movesAcross: true  // its pictures come in and go out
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
}
