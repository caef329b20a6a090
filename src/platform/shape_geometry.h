#pragma once
// Qt Quick 3D geometry types made by code, for layouts' 3D scenes:
//
//   Model { geometry: LatheGeometry { profile: [Qt.point(0, 0), Qt.point(3, 0), Qt.point(0, 6)] } }
//   Model { geometry: ExtrudedGeometry { width: 40; height: 20; radius: 6; depth: 4; bevel: 1 } }
//
// Sizes are scene units. Points are Qt.point(x, y): (radius, height) for a
// lathe's profile, the outline in the xy plane for an extrusion.
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/qquick3dgeometry.h>

#include "platform/mesh_shapes.h"

namespace facets {

// Uploads a mesh once the layout has set every property, and again after
// each later change.
class ShapeGeometry : public QQuick3DGeometry {
  Q_OBJECT
  QML_ANONYMOUS
 public:
  using QQuick3DGeometry::QQuick3DGeometry;

 protected:
  void componentComplete() override;
  // Marks the mesh as outdated; it is remade at once after construction.
  void changed();
  virtual mesh::Mesh build() const = 0;

 private:
  void upload(const mesh::Mesh& m);
};

// A profile turned about the y axis (vases, plates, chess pieces, limbs).
class LatheGeometry : public facets::ShapeGeometry {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList profile READ profile WRITE setProfile NOTIFY profileChanged)
  Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY segmentsChanged)
  Q_PROPERTY(double sweep READ sweep WRITE setSweep NOTIFY sweepChanged)
 public:
  using ShapeGeometry::ShapeGeometry;

  QVariantList profile() const { return profile_; }
  void setProfile(const QVariantList& p);
  int segments() const { return shape_.segments; }
  void setSegments(int s);
  double sweep() const { return shape_.sweepDegrees; }
  void setSweep(double degrees);

 signals:
  void profileChanged();
  void segmentsChanged();
  void sweepChanged();

 protected:
  mesh::Mesh build() const override { return mesh::lathe(shape_); }

 private:
  QVariantList profile_;
  mesh::LatheShape shape_;
};

// An outline pushed along z with rounded edges (plates, signs, tiles). Without
// an outline it is a rounded rectangle of width x height and corner radius.
class ExtrudedGeometry : public facets::ShapeGeometry {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList outline READ outline WRITE setOutline NOTIFY outlineChanged)
  Q_PROPERTY(double width READ width WRITE setWidth NOTIFY sizeChanged)
  Q_PROPERTY(double height READ height WRITE setHeight NOTIFY sizeChanged)
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY sizeChanged)
  Q_PROPERTY(double depth READ depth WRITE setDepth NOTIFY sizeChanged)
  Q_PROPERTY(double bevel READ bevel WRITE setBevel NOTIFY sizeChanged)
 public:
  using ShapeGeometry::ShapeGeometry;

  QVariantList outline() const { return outline_; }
  void setOutline(const QVariantList& o);
  double width() const { return width_; }
  void setWidth(double w) { setSize(width_, w); }
  double height() const { return height_; }
  void setHeight(double h) { setSize(height_, h); }
  double radius() const { return radius_; }
  void setRadius(double r) { setSize(radius_, r); }
  double depth() const { return depth_; }
  void setDepth(double d) { setSize(depth_, d); }
  double bevel() const { return bevel_; }
  void setBevel(double b) { setSize(bevel_, b); }

 signals:
  void outlineChanged();
  void sizeChanged();

 protected:
  mesh::Mesh build() const override;

 private:
  void setSize(double& field, double value);

  QVariantList outline_;
  double width_ = 10, height_ = 10, radius_ = 0, depth_ = 1, bevel_ = 0;
};

}  // namespace facets
