import QtQuick
import QtQuick3D

// A soft round shadow on the ground under something: cheaper to draw than a
// shadow map, and as friendly.
Sheet {
    property real size: 40
    y: 0.4
    eulerRotation.x: -90
    scale: Qt.vector3d(size / 100, size / 100, 1)
    castsShadows: false
    materials: PrincipledMaterial {
        lighting: PrincipledMaterial.NoLighting
        alphaMode: PrincipledMaterial.Blend
        baseColorMap: Texture { source: "qrc:/content/ar/shadow.png"; generateMipmaps: true; mipFilter: Texture.Linear }
    }
}
