import QtQuick
import Facets.Shell
import Facets.Accounts
import Facets.Ui

// My progress: big friendly tiles, one per activity, read from the profile.
ScreenBase {
    id: screen
    MyProgress { id: controller }
    SceneControl { }

    readonly property real u: Theme.u
    readonly property real tileW: (width - 120 * u) / 2
    readonly property real tileH: (height - 200 * u) / 2

    BackButton { onClicked: controller.GotoMenu() }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30 * screen.u
        text: "🌟 " + qsTr("My progress")
    }
    Body {
        objectName: "progress_student"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 92 * screen.u
        visible: controller.student !== ""
        text: controller.student
        color: Theme.inkSoft
        font.bold: true
    }

    Grid {
        x: 40 * screen.u
        y: 150 * screen.u
        columns: 2
        spacing: 40 * screen.u

        // The lesson's four stamps.
        Card {
            objectName: "tile_stamps"
            width: screen.tileW; height: screen.tileH
            Column {
                anchors.centerIn: parent
                spacing: 12 * screen.u
                Body { anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; text: "🌍 " + qsTr("Window to the World") }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10 * screen.u
                    Repeater {
                        model: 4
                        delegate: LessonStamp {
                            required property int index
                            objectName: "progress_stamp_" + (index + 1)
                            width: Math.min(screen.tileW * 0.2, screen.tileH * 0.45)
                            height: implicitHeight
                            pictureOpacity: won ? 1 : 0.35
                            part: index + 1
                            won: controller.stamps[index] === true
                        }
                    }
                }
                Body {
                    objectName: "lesson_minutes"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.inkSoft
                    text: qsTr("%n minute(s)", "", controller.minutes[1])
                }
            }
        }
        // The vocabulary cards opened, with their stars.
        Card {
            objectName: "tile_cards"
            width: screen.tileW; height: screen.tileH
            Column {
                anchors.centerIn: parent
                width: parent.width - 40 * screen.u
                spacing: 8 * screen.u
                Body { anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; text: "📚 " + qsTr("My Vocabulary") }
                Body {
                    objectName: "cards_none"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: controller.cards.length === 0
                    color: Theme.inkSoft
                    text: qsTr("Open a card to earn stars!")
                }
                // The first six cards with their stars, centred; a card's
                // name is never broken across lines.
                Body {
                    objectName: "cards_stars"
                    width: parent.width
                    visible: controller.cards.length > 0
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Math.max(Theme.leastReading, Theme.bodySize * 0.85)
                    text: Array.from(controller.cards).slice(0, 6).map(c => (c.title + " " + "⭐".repeat(c.stars)).replace(/ /g, "\u00a0"))
                                                    .join("   ")
                }
                Body {
                    objectName: "cards_opened"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.inkSoft
                    text: qsTr("%n card(s) opened", "", controller.cards.length) + " · "
                          + qsTr("%n minute(s)", "", controller.minutes[0])
                }
            }
        }
        // The 3D week.
        Card {
            objectName: "tile_ar"
            width: screen.tileW; height: screen.tileH
            Column {
                anchors.centerIn: parent
                spacing: 12 * screen.u
                Body { anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; text: "🪄 " + qsTr("Magic 3D") }
                Title {
                    objectName: "ar_done"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("%1 of %2 done").arg(controller.arDone).arg(controller.arTotal)
                }
                Body {
                    objectName: "ar_minutes"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.inkSoft
                    text: qsTr("%n minute(s)", "", controller.minutes[2])
                }
            }
        }
        // The checkpoints opened here.
        Card {
            objectName: "tile_checkpoints"
            width: screen.tileW; height: screen.tileH
            Column {
                anchors.centerIn: parent
                spacing: 12 * screen.u
                Body { anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; text: "✅ " + qsTr("Checkpoints") }
                Title {
                    objectName: "checkpoints_opened"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("%1 of %2 opened").arg(controller.checkpoints).arg(4)
                }
            }
        }
    }
}
