import QtQuick
import QtQuick.Controls.Basic
import Facets.Ui

// A big rounded button with a word and an optional picture (emoji). Tab
// reaches it, Enter and Space press it; the focus ring shows around it.
AbstractButton {
    id: control
    property color color: Theme.ocean
    readonly property color fill: enabled ? color : Theme.disabled
    property color textColor: Theme.textOn(fill)
    property string glyph: ""
    property real size: Theme.bodySize

    implicitHeight: Math.max(Theme.touch, size * 2.6)
    implicitWidth: Math.max(implicitHeight * 2, contentItem.implicitWidth + size * 2)
    focusPolicy: Qt.StrongFocus
    scale: pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 80 } }
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    background: Item {
        FocusRing { shown: control.visualFocus; radius: height / 2 }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6 * Theme.u
            radius: height / 2
            color: Theme.darker(control.fill)
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 6 * Theme.u
            radius: height / 2
            color: control.fill
        }
    }
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3 * Theme.u
            spacing: control.size * 0.4
            Glyph {
                visible: control.glyph.length > 0
                glyph: control.glyph
                font.pixelSize: control.size * 1.2
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: control.text
                color: control.textColor
                font.family: Theme.font
                font.bold: true
                font.pixelSize: control.size
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
