import QtQuick
import Facets.Ui

// Below a list that goes on past its bottom: a button that scrolls it by
// most of its height. Shown while the list is longer than its view, pressed
// in vain once its end is shown.
FButton {
    id: more
    required property Flickable list
    // How far one press scrolls; a list of rows of this height lands on a row.
    property real step: list.height * 0.8
    visible: list.contentHeight > list.height + 1
    enabled: !list.atYEnd
    glyph: "⬇️"
    color: Theme.ocean
    size: Theme.smallSize
    onClicked: {
        glide.to = Math.min(list.contentHeight - list.height, (Math.round(list.contentY / more.step) + 1) * more.step)
        glide.restart()
    }
    NumberAnimation { id: glide; target: more.list; property: "contentY"; duration: 320; easing.type: Easing.OutCubic }
}
