import QtQuick
import Facets.Ui

// The message box. Children are addressed by index: the sixth (index 5) is
// the label that receives the message. The back key closes it as its
// cancel button does (or OK, when it has none). With `destructive` its OK
// is red (it destroys something) and its cancel is the neutral one, which
// takes the focus: Enter never confirms a destruction.
Item {
    id: box
    anchors.fill: parent
    visible: false
    z: 100
    property string okText: qsTr("OK")
    property string cancelText: ""
    property bool destructive: false
    property string picture: destructive ? "⚠️" : "💬"
    readonly property bool closesOnBack: visible
    signal ok()
    signal cancel()
    function closeByBack() {
        if (cancelText.length > 0) cancel()
        else ok()
    }
    onVisibleChanged: if (visible) (destructive && cancelText.length > 0 ? cancelButton : okButton).forceActiveFocus()

    // 0: the veil
    Rectangle { anchors.fill: parent; color: Theme.veil; MouseArea { anchors.fill: parent } }
    // 1: the card
    Card {
        id: card
        width: Math.min(box.width * 0.8, 760 * Theme.u)
        height: Math.max(label.implicitHeight + 260 * Theme.u, 380 * Theme.u)
        anchors.centerIn: parent
    }
    // 2: the picture
    Text {
        textFormat: Text.PlainText
        text: box.picture
        font.family: Theme.emoji
        font.pixelSize: 64 * Theme.u
        anchors.horizontalCenter: card.horizontalCenter
        y: card.y + 24 * Theme.u
    }
    // 3: OK
    FButton {
        id: okButton
        objectName: "Ok_msg"
        text: box.okText
        color: box.destructive ? Theme.danger : Theme.mint
        width: (box.cancelText.length > 0 ? 240 : 300) * Theme.u
        x: box.cancelText.length > 0 ? card.x + card.width / 2 + 12 * Theme.u : card.x + (card.width - width) / 2
        y: card.y + card.height - height - 36 * Theme.u
        onClicked: box.ok()
    }
    // 4: cancel
    FButton {
        id: cancelButton
        objectName: "Ok_cancel"
        visible: box.cancelText.length > 0
        text: box.cancelText
        color: Theme.neutral
        width: 240 * Theme.u
        x: card.x + card.width / 2 - width - 12 * Theme.u
        y: card.y + card.height - height - 36 * Theme.u
        onClicked: box.cancel()
    }
    // 5: the message
    Body {
        id: label
        objectName: "msg_text"
        width: card.width - 80 * Theme.u
        anchors.horizontalCenter: card.horizontalCenter
        y: card.y + 110 * Theme.u
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.headSize * 0.85
    }
}
