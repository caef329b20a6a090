#include "platform/shape_geometry.h"

#include <QByteArray>
#include <QVector3D>
#include <algorithm>
#include <cmath>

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

// The mesh's vertices with a tangent and a binormal after each: the
// attributes of Qt's own sphere and cylinder, so that a material on a shape
// made here and on one of those compiles to one shader. No material here
// has a normal map, so any frame about the normal serves.
QByteArray withTangents(const mesh::Mesh& m) {
  constexpr int in = mesh::Mesh::kFloatsPerVertex, out = in + 6;
  QByteArray bytes(qsizetype(m.vertexCount() * out * sizeof(float)), Qt::Uninitialized);
  auto* to = reinterpret_cast<float*>(bytes.data());
  for (std::size_t i = 0; i < m.vertexCount(); ++i, to += out) {
    const float* from = &m.vertices[i * in];
    std::copy(from, from + in, to);
    const QVector3D n(from[3], from[4], from[5]);
    const QVector3D axis = std::abs(n.y()) < 0.9f ? QVector3D(0, 1, 0) : QVector3D(1, 0, 0);
    const QVector3D t = QVector3D::crossProduct(axis, n).normalized(), b = QVector3D::crossProduct(n, t);
    to[in] = t.x(), to[in + 1] = t.y(), to[in + 2] = t.z();
    to[in + 3] = b.x(), to[in + 4] = b.y(), to[in + 5] = b.z();
  }
  return bytes;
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
  clear();
  constexpr int f = int(sizeof(float)), n = mesh::Mesh::kFloatsPerVertex;
  setStride((n + 6) * f);
  setPrimitiveType(PrimitiveType::Triangles);
  addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, 3 * f, Attribute::F32Type);
  addAttribute(Attribute::TexCoord0Semantic, 6 * f, Attribute::F32Type);
  addAttribute(Attribute::TangentSemantic, n * f, Attribute::F32Type);
  addAttribute(Attribute::BinormalSemantic, (n + 3) * f, Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  setVertexData(withTangents(m));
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
