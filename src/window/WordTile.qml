import QtQuick
import Facets.Ui
import Facets.Window

// A word the student drags onto a slot (ManageDragAndDrop). The drag
// starts once the pointer has moved a little, and ends with one drop.
// On a slot it shows a tick when it fits the slot's picture (`fits`), and
// shakes gently each time it is dropped where it does not (`shakes` counts).
Item {
    id: tile
    property alias word: label.text
    property real screenHeight: 0
    readonly property bool fits: dnd.fits
    readonly property int shakes: dnd.shakes
    width: 180 * Theme.u
    height: 62 * Theme.u
    z: area.dragging ? 10 : 1
    scale: area.dragging ? 1.08 : 1

    ManageDragAndDrop { id: dnd }

    onShakesChanged: shake.restart()
    // The face wobbles about its centre; the tile keeps the place the drop
    // rule gave it.
    SequentialAnimation {
        id: shake
        NumberAnimation { target: face; property: "rotation"; to: -8; duration: 60 }
        NumberAnimation { target: face; property: "rotation"; to: 8; duration: 90 }
        NumberAnimation { target: face; property: "rotation"; to: -5; duration: 80 }
        NumberAnimation { target: face; property: "rotation"; to: 0; duration: 70 }
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: height / 2
        color: area.dragging ? Theme.sun : tile.fits ? Theme.leaf : Theme.paper
        border.width: 3 * Theme.u
        border.color: tile.fits ? Theme.leaf : Theme.sun
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.centerIn: parent
            color: tile.fits && !area.dragging ? Theme.textOn(Theme.leaf) : Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.bodySize
        }
        Glyph {
            objectName: "tick"
            visible: tile.fits && !area.dragging
            anchors.verticalCenter: parent.top
            anchors.right: parent.right
            glyph: "✅"
            font.pixelSize: 40 * Theme.u
        }
    }
    MouseArea {
        id: area
        property bool dragging: false
        property point pressedAt
        anchors.fill: parent
        onPressed: (mouse) => { area.pressedAt = area.mapToItem(null, mouse.x, mouse.y); area.dragging = false }
        onPositionChanged: (mouse) => {
            const p = area.mapToItem(null, mouse.x, mouse.y)
            if (!area.dragging) {
                if (Math.abs(p.x - area.pressedAt.x) + Math.abs(p.y - area.pressedAt.y) < 6) return
                area.dragging = true
                dnd.BeginDrag()
            }
            dnd.Drag(p.x, tile.screenHeight - p.y)
        }
        onReleased: if (area.dragging) { area.dragging = false; dnd.Drop() }
        onCanceled: if (area.dragging) { area.dragging = false; dnd.Drop() }
    }
}
