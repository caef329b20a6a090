import QtQuick
import QtQuick3D
import Facets.Ar

// A flat square of 100 x 100 facing +z, its picture upright: Qt's
// "#Rectangle" made by code, so that its materials compile to the same
// shaders as the other shapes made here.
Model {
    geometry: ExtrudedGeometry { width: 100; height: 100; depth: 0 }
}
