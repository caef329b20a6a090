import QtQuick
import QtQuick.Controls.Basic
import Facets.Ui

// One picture of the carousel: a button that bounces when it is picked
// right (its animator's trigger "someAnima" counts up). Its image is named
// after the picture ("picture_7"), so a script can find a picture wherever
// the strip's random order put it.
AbstractButton {
    id: picture
    property int number: 0
    property int someAnima: 0
    property string controller
    width: 200 * Theme.u
    height: width
    visible: false
    onSomeAnimaChanged: bounce.restart()
    contentItem: Image {
        objectName: "picture_" + picture.number
        asynchronous: true
        source: "qrc:/content/lesson/carousel_" + (picture.number < 10 ? "0" : "") + picture.number + ".png"
        sourceSize.width: 320
        smooth: true
    }
    background: Item { }
    SequentialAnimation {
        id: bounce
        NumberAnimation { target: picture; property: "scale"; to: 1.2; duration: 140; easing.type: Easing.OutQuad }
        NumberAnimation { target: picture; property: "scale"; to: 1.0; duration: 260; easing.type: Easing.OutBounce }
    }
}
