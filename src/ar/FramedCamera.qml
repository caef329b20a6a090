import QtQuick
import QtQuick3D

// A perspective camera that frames its scene as a 16:9 window shows it, at
// every window shape: a narrower window (a 4:3 tablet) sees as much at the
// sides and more above and below; a wider one (a tall phone) as much above
// and below and more at the sides.
PerspectiveCamera {
    // The vertical field of view on a 16:9 window, in degrees.
    property real wideFieldOfView: 42
    // The view's width over its height.
    property real aspect: 16 / 9
    readonly property bool narrow: aspect < 16 / 9

    fieldOfViewOrientation: narrow ? PerspectiveCamera.Horizontal : PerspectiveCamera.Vertical
    fieldOfView: narrow ? 2 * Math.atan(Math.tan(wideFieldOfView * Math.PI / 360) * 16 / 9) * 180 / Math.PI : wideFieldOfView
}
