/*
 * Turns property values into a mesh and hands it to Qt Quick 3D as vertex and index buffers.
 * Setters store the value, emit their signal and call changed(), which rebuilds only once the
 * component is complete. Until then they just store, and componentComplete() makes the first
 * upload from all of them together.
 */
#include "platform/shape_geometry.h"

#include <QByteArray>
#include <QVector3D>

namespace facets {
namespace {

std::vector<mesh::Point2> pointsOf(const QVariantList& list) {
  std::vector<mesh::Point2> out;
  out.reserve(std::size_t(list.size()));
  for (const QVariant& v : list) {
    const QPointF p = v.toPointF();
    out.push_back({p.x(), p.y()});
  }
  return out;
}

}  // namespace

void ShapeGeometry::componentComplete() {
  QQuick3DGeometry::componentComplete();
  upload(build());
}

void ShapeGeometry::changed() {
  if (isComponentComplete()) upload(build());
}

void ShapeGeometry::upload(const mesh::Mesh& m) {
  // Drops the attributes of the previous upload, which would otherwise pile up with each rebuild.
  clear();
  const int stride = mesh::Mesh::kFloatsPerVertex * int(sizeof(float));
  setStride(stride);
  setPrimitiveType(PrimitiveType::Triangles);
  // Offsets are in bytes within one interleaved vertex: position at 0, normal at 12, texture
  // coordinates at 24. They must match the float order in mesh::Mesh.
  addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
  addAttribute(Attribute::TexCoord0Semantic, 6 * sizeof(float), Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  // QByteArray copies the data, so the mesh may be a temporary.
  setVertexData(QByteArray(reinterpret_cast<const char*>(m.vertices.data()), qsizetype(m.vertices.size() * sizeof(float))));
  setIndexData(QByteArray(reinterpret_cast<const char*>(m.indices.data()),
                          qsizetype(m.indices.size() * sizeof(std::uint32_t))));
  setBounds(QVector3D(m.min[0], m.min[1], m.min[2]), QVector3D(m.max[0], m.max[1], m.max[2]));
  update();
}

void LatheGeometry::setProfile(const QVariantList& p) {
  profile_ = p;
  shape_.profile = pointsOf(p);
  emit profileChanged();
  changed();
}

void LatheGeometry::setSegments(int s) {
  if (s == shape_.segments) return;
  shape_.segments = s;
  emit segmentsChanged();
  changed();
}

void LatheGeometry::setSweep(double degrees) {
  if (degrees == shape_.sweepDegrees) return;
  shape_.sweepDegrees = degrees;
  emit sweepChanged();
  changed();
}

void ExtrudedGeometry::setOutline(const QVariantList& o) {
  outline_ = o;
  emit outlineChanged();
  changed();
}

// Shared by the five size properties; an equal value returns early, which spares a rebuild and
// stops binding loops.
void ExtrudedGeometry::setSize(double& field, double value) {
  if (field == value) return;
  field = value;
  emit sizeChanged();
  changed();
}

mesh::Mesh ExtrudedGeometry::build() const {
  mesh::ExtrudeShape shape;
  shape.outline = outline_.isEmpty() ? mesh::roundedRectangle(width_, height_, radius_) : pointsOf(outline_);
  shape.depth = depth_;
  shape.bevel = bevel_;
  return mesh::extrude(shape);
}

}  // namespace facets
