import QtQuick
import Facets.Ui
import Facets.Window

// A word the student drags onto a slot (ManageDragAndDrop). The drag
// starts once the pointer has moved a little, and ends with one drop.
Rectangle {
    id: tile
    property alias word: label.text
    property real screenHeight: 0
    width: 180 * Theme.u
    height: 62 * Theme.u
    radius: height / 2
    color: area.dragging ? Theme.sun : Theme.paper
    border.width: 3 * Theme.u
    border.color: Theme.sun
    z: area.dragging ? 10 : 1
    scale: area.dragging ? 1.08 : 1

    ManageDragAndDrop { id: dnd }

    Text {
        textFormat: Text.PlainText
        id: label
        anchors.centerIn: parent
        color: Theme.ink
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Theme.bodySize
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
