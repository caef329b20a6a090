import QtQuick
import Facets.Ui

// A white rounded card with a soft shadow.
Item {
    id: card
    property color color: Theme.paper
    property real radius: Theme.radius
    default property alias content: inner.data
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8 * Theme.u
        anchors.leftMargin: 2 * Theme.u
        radius: card.radius
        color: Theme.shade
    }
    Rectangle {
        id: inner
        anchors.fill: parent
        anchors.bottomMargin: 6 * Theme.u
        radius: card.radius
        color: card.color
    }
}
