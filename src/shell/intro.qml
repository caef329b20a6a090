import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Ui

// The splash.
ScreenBase {
    id: screen
    Intro { id: controller }
    FunctionsClass { id: functions }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40 * Theme.u
        spacing: 36 * Theme.u
        Logo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 170 * Theme.u
            spinning: true
        }
        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Learn English, one facet at a time!")
            font.pixelSize: Theme.headSize
            color: Theme.inkSoft
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.80
        spacing: 28 * Theme.u
        Repeater {
            model: ["📚", "🌍", "🪄", "✅"]
            delegate: Text {
                textFormat: Text.PlainText
                required property string modelData
                required property int index
                text: modelData
                font.family: Theme.emoji
                font.pixelSize: 56 * Theme.u
                SequentialAnimation on y {
                    loops: Animation.Infinite
                    PauseAnimation { duration: index * 180 }
                    NumberAnimation { from: 0; to: -18 * Theme.u; duration: 380; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -18 * Theme.u; to: 0; duration: 380; easing.type: Easing.InQuad }
                    PauseAnimation { duration: (3 - index) * 180 }
                }
            }
        }
    }
}
