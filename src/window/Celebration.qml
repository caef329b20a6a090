import QtQuick
import Facets.Shell
import Facets.Ui

// The panel that tells the student a part is won: the part's stamp flies in
// and lands on the card, confetti falls. With `lessonDone` (all four stamps
// won) it says the whole lesson is done and shows the four stamps.
Item {
    id: party
    property string title
    property string message
    property string buttonText
    property string buttonName
    property int stamp: 0          // the part just won, 1-4
    property bool lessonDone: false
    signal go()
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false
    onVisibleChanged: if (visible) landing.restart()
    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.veil }
    // The button's centre, in the band between the board's cards and its
    // links, where a second tap opens nothing; the card above it.
    readonly property real buttonY: party.height * 0.795
    Card {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: party.height * 0.04
        width: Math.min(party.width * 0.7, 900 * Theme.u)
        height: party.buttonY - Theme.touch / 2 - 12 * Theme.u - y
        Column {
            anchors.centerIn: parent
            spacing: 14 * Theme.u
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: card.height * 0.36
                height: width
                LessonStamp {
                    id: stampImage
                    objectName: "won_stamp"
                    visible: !party.lessonDone && party.stamp > 0
                    anchors.centerIn: parent
                    width: parent.width
                    height: width
                    part: Math.max(1, party.stamp)
                }
                Row {
                    objectName: "all_stamps"
                    visible: party.lessonDone
                    anchors.centerIn: parent
                    spacing: 8 * Theme.u
                    Repeater {
                        model: 4
                        delegate: LessonStamp {
                            required property int index
                            width: card.width * 0.17
                            height: implicitHeight
                            part: index + 1
                        }
                    }
                }
            }
            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: party.lessonDone ? qsTr("You did the whole lesson!") : party.title
            }
            Body {
                anchors.horizontalCenter: parent.horizontalCenter
                text: party.lessonDone ? qsTr("All four stamps are in your passport! 🌍") : party.message
                color: Theme.inkSoft
            }
        }
    }
    FButton {
        objectName: party.buttonName
        anchors.horizontalCenter: parent.horizontalCenter
        y: party.buttonY - height / 2
        text: party.buttonText
        glyph: "⭐"
        color: Theme.mint
        onClicked: party.go()
    }
    // The stamp (or the four) comes down from large and turned, and lands.
    StampLanding { id: landing; target: stampImage }
    Confetti { running: party.visible }
}
