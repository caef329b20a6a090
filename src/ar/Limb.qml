import QtQuick
import QtQuick3D
import Facets.Ui
import Facets.Ar

// A rounded limb hanging down from its node: a capsule of `radius` and
// `length` (arms, legs, the ball's scene props).
Model {
    id: limb
    property real radius: 4
    property real length: 28
    property color color: Theme.skin
    geometry: LatheGeometry {
        segments: 10
        profile: limb.capsule(limb.radius, limb.length)
    }
    materials: DefaultMaterial { diffuseColor: limb.color }

    function capsule(r: real, l: real): list<point> {
        const points = []
        const steps = 3
        for (let i = 0; i <= steps; ++i) {
            const a = -Math.PI / 2 + Math.PI / 2 * i / steps
            points.push(Qt.point(r * Math.cos(a), -l + r + r * Math.sin(a)))
        }
        for (let j = 0; j <= steps; ++j) {
            const b = Math.PI / 2 * j / steps
            points.push(Qt.point(r * Math.cos(b), -r + r * Math.sin(b)))
        }
        return points
    }
}
