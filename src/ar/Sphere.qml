import QtQuick
import QtQuick3D
import Facets.Ar

// A ball of diameter 100 about its centre: Qt's "#Sphere" made by code, so
// that its materials compile to the same shaders as the other shapes made
// here. A picture wraps round it from its +x side (u 0, then on to -z) and
// from the bottom (v 0) to the top. 20 sides and 10 rings: as big as the
// pages show a ball, finer ones look no rounder and cost triangles.
Model {
    geometry: LatheGeometry {
        segments: 20
        profile: {
            const points = []
            const rings = 10
            for (let i = 0; i <= rings; ++i) {
                const a = -Math.PI / 2 + Math.PI * i / rings
                points.push(Qt.point(i === 0 || i === rings ? 0 : 50 * Math.cos(a), 50 * Math.sin(a)))
            }
            return points
        }
    }
}
