import QtQuick
import Facets.Ui
import Facets.Window

// A quiz's statements and switches, made from a table. Each row is
// [statement, switch number, x and y as fractions of the panel]; a switch
// sits at (x, y) and its statement to its right. The children come in two
// blocks, rows [0, split) and then [split, end), each its statements and
// then their switches, in the order the controller addresses them by
// index. The repeaters are named so that those indexes skip them.
Item {
    id: list
    required property Windowtotheworld controller
    required property var rows
    property int split: rows.length
    // Where its first statement begins, as placed.
    readonly property real firstRowTop: lines1.count > 0 ? lines1.itemAt(0).y : height
    anchors.fill: parent

    component Line: Statement {
        required property var modelData
        text: modelData[0]
        // As wide as the room before the next column gives, up to 480 units.
        width: Math.min(480 * Theme.u, list.width * 0.37 - 112 * Theme.u)
        x: list.width * modelData[2] + 104 * Theme.u
        y: list.height * modelData[3] - height / 2
    }
    component Toggle: QuizSwitch {
        required property var modelData
        objectName: "Myswitch" + modelData[1]
        on: list.controller.switchesOn[modelData[1] - 1] === true
        wrong: list.controller.switchesWrong[modelData[1] - 1] === true
        x: list.width * modelData[2]
        y: list.height * modelData[3] - height / 2
        onToggled: list.controller["Change_Switch" + modelData[1]]()
    }

    Repeater { id: lines1; objectName: "_facetsLines1"; model: list.rows.slice(0, list.split); delegate: Line { } }
    Repeater { objectName: "_facetsSwitches1"; model: list.rows.slice(0, list.split); delegate: Toggle { } }
    Repeater { objectName: "_facetsLines2"; model: list.rows.slice(list.split); delegate: Line { } }
    Repeater { objectName: "_facetsSwitches2"; model: list.rows.slice(list.split); delegate: Toggle { } }
}
