import QtQuick
import Facets.Ui

// Every day of Pippa's week was tapped: the week's stamp lands on a card,
// confetti falls. Closed by its button or the back key.
Item {
    id: party
    signal close()
    anchors.fill: parent
    visible: false
    z: 40
    readonly property bool closesOnBack: visible
    function closeByBack() { party.close() }
    onVisibleChanged: if (visible) landing.restart()

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.veil }
    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(party.width * 0.66, 860 * Theme.u)
        height: column.implicitHeight + 64 * Theme.u
        Column {
            id: column
            anchors.centerIn: parent
            width: card.width - 80 * Theme.u
            spacing: 14 * Theme.u
            Rectangle {
                id: stamp
                objectName: "week_stamp"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(190 * Theme.u, party.height * 0.24)
                height: width
                radius: width / 2
                color: Theme.sun
                border.width: 8 * Theme.u
                border.color: Theme.darker(Theme.sun)
                Glyph {
                    anchors.centerIn: parent
                    glyph: "👧⭐"
                    font.pixelSize: stamp.width * 0.3
                }
            }
            Title {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("You saw Pippa's whole week!")
            }
            Body {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Monday, Tuesday, Thursday, Friday and Sunday: you tapped every day.")
                color: Theme.inkSoft
            }
            FButton {
                objectName: "btn_party_ok"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Hooray!")
                glyph: "⭐"
                color: Theme.mint
                onClicked: party.close()
            }
        }
    }
    StampLanding { id: landing; target: stamp }
    Confetti { running: party.visible }
}
