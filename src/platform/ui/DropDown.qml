import QtQuick
import QtQuick.Controls.Basic as Basic
import Facets.Ui

// A drop-down list. Code sees `entries` (the texts), `selection` (the index
// of the chosen entry) and its change signal; the student picks with a tap,
// the arrow keys, or by typing the start of an entry.
Basic.ComboBox {
    id: control
    property var entries: []
    property int selection: 0
    // Typing searches the entries from this index on (past a prompt entry).
    property int searchFrom: 0
    property color color: Theme.ocean
    property string typed: ""

    model: entries
    displayText: selection >= 0 && selection < entries.length ? entries[selection] : ""
    implicitHeight: Math.max(Theme.touch, Theme.bodySize * 2.6)
    implicitWidth: 420 * Theme.u
    focusPolicy: Qt.StrongFocus
    Accessible.name: displayText
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    leftPadding: Theme.bodySize * 0.9
    rightPadding: indicator.width + Theme.bodySize * 1.2

    // Qt resets its own index when the entries change; the selection rules.
    function syncIndex() { if (currentIndex !== selection) currentIndex = selection }
    onSelectionChanged: syncIndex()
    onModelChanged: syncIndex()
    Component.onCompleted: syncIndex()
    onActivated: (index) => { selection = index }

    function folded(s) {
        const t = String(s).toLowerCase()
        return t.normalize ? t.normalize("NFD").replace(/[\u0300-\u036f]/g, "") : t
    }
    function firstStartingWith(prefix) {
        for (let i = searchFrom; i < entries.length; ++i)
            if (folded(entries[i]).startsWith(prefix)) return i
        return -1
    }
    Timer { id: typeReset; interval: 1200; onTriggered: control.typed = "" }
    Keys.onPressed: (event) => {
        if (popup.visible || event.text.length === 0 || event.text < " "
                || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
            return
        if (event.text === " " && typed.length === 0) return   // space opens the list
        let prefix = folded(typed + event.text)
        let found = firstStartingWith(prefix)
        if (found < 0) {
            prefix = folded(event.text)
            found = firstStartingWith(prefix)
        }
        typed = prefix
        typeReset.restart()
        if (found >= 0 && found !== selection) selection = found
        event.accepted = true
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 5 * Theme.u
            radius: height / 2
            color: Theme.darker(control.color)
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 5 * Theme.u
            radius: height / 2
            color: control.pressed || control.popup.visible ? Qt.lighter(control.color, 1.9) : Theme.paper
            border.width: 3 * Theme.u
            border.color: control.color
        }
        FocusRing { shown: control.visualFocus; radius: height / 2 + 7 * Theme.u }
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.displayText
        font: control.font
        color: control.selection > 0 || control.searchFrom === 0 ? Theme.ink : Theme.inkSoft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        bottomPadding: 5 * Theme.u
    }
    indicator: Rectangle {
        x: control.width - width - 10 * Theme.u
        y: (control.height - height) / 2 - 3 * Theme.u
        width: control.height - 26 * Theme.u
        height: width
        radius: width / 2
        color: control.color
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "▾"
            color: Theme.textOn(control.color)
            font.pixelSize: parent.height * 0.7
            font.bold: true
        }
    }
    delegate: Basic.ItemDelegate {
        id: row
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : control.width
        height: Math.max(Theme.touch, Theme.bodySize * 2.2)
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            textFormat: Text.PlainText
            text: row.modelData
            font.family: Theme.font
            font.pixelSize: Theme.bodySize
            font.bold: control.selection === row.index
            color: Theme.ink
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            leftPadding: Theme.bodySize * 0.5
        }
        background: Rectangle {
            radius: Theme.radius * 0.5
            color: row.highlighted || row.pressed ? Qt.lighter(control.color, 1.8)
                 : control.selection === row.index ? Theme.sky : "transparent"
        }
    }
    popup: Basic.Popup {
        y: control.height + 4 * Theme.u
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         (control.Window.window ? control.Window.window.height : 720) * 0.55)
        padding: 10 * Theme.u
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            Basic.ScrollIndicator.vertical: Basic.ScrollIndicator { }
        }
        background: Rectangle {
            radius: Theme.radius * 0.7
            color: Theme.paper
            border.width: 3 * Theme.u
            border.color: control.color
        }
    }
}
