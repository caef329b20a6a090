import QtQuick
import Facets.Ui

// A pop-up card with a tip and a button that closes it (`closed`); the
// back key closes it too.
Item {
    id: pop
    property string text
    signal closed()
    readonly property bool closesOnBack: visible
    function closeByBack() { closed() }
    anchors.fill: parent
    visible: false
    z: 98
    Rectangle { anchors.fill: parent; color: Theme.veil; MouseArea { anchors.fill: parent } }
    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.8, 760 * Theme.u)
        height: column.implicitHeight + 80 * Theme.u
        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36 * Theme.u
            width: card.width - 100 * Theme.u
            spacing: 20 * Theme.u
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: "💡"
                font.family: Theme.emoji
                font.pixelSize: 60 * Theme.u
            }
            Body {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: pop.text
            }
            FButton {
                objectName: "btn_close_pop"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Got it!")
                color: Theme.mint
                onClicked: pop.closed()
            }
        }
    }
}
