import QtQuick
import Facets.Ui

// The speaker beside an instruction: says `says` aloud in the language
// shown. Hidden when that text has no clip.
IconButton {
    id: control
    property string says: ""
    readonly property bool speaksText: true   // what tests look for
    glyph: "🔊"
    name: qsTr("Listen")
    implicitWidth: Theme.touch
    visible: Speech.canSay(says)
    onClicked: Speech.say(says)
}
