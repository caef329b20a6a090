#include "platform/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace facets::mesh {
namespace {

constexpr double kPi = std::numbers::pi;

struct Vec {
  double x = 0, y = 0, z = 0;
};

Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
double cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
double length(Point2 a) { return std::hypot(a.x, a.y); }
Point2 normalised(Point2 a) {
  const double l = length(a);
  return l > 0 ? Point2{a.x / l, a.y / l} : Point2{0, 0};
}
Vec normalised(Vec v) {
  const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return l > 0 ? Vec{v.x / l, v.y / l, v.z / l} : Vec{0, 0, 0};
}
// The angle between two unit directions, in degrees.
double angleBetween(Point2 a, Point2 b) {
  return std::acos(std::clamp(a.x * b.x + a.y * b.y, -1.0, 1.0)) * 180.0 / kPi;
}

class Builder {
 public:
  explicit Builder(Mesh& m) : m_(m) {}
  std::uint32_t vertex(Vec p, Vec n, double u, double v) {
    for (double f : {p.x, p.y, p.z, n.x, n.y, n.z, u, v}) m_.vertices.push_back(float(f));
    return std::uint32_t(m_.vertexCount() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { m_.indices.insert(m_.indices.end(), {a, b, c}); }
  // A grid of rows x cols vertices laid out row by row from `first`; rows
  // run along the second direction of the surface, columns along the first.
  void grid(std::uint32_t first, int rows, int cols) {
    for (int r = 0; r + 1 < rows; ++r)
      for (int c = 0; c + 1 < cols; ++c) {
        const std::uint32_t a = first + std::uint32_t(r * cols + c), b = a + 1;
        const std::uint32_t d = a + std::uint32_t(cols), e = d + 1;
        triangle(a, b, d);
        triangle(b, e, d);
      }
  }

 private:
  Mesh& m_;
};

void computeBounds(Mesh& m) {
  if (m.vertices.empty()) return;
  m.min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  m.max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (std::size_t v = 0; v < m.vertexCount(); ++v)
    for (int k = 0; k < 3; ++k) {
      const float f = m.vertices[v * Mesh::kFloatsPerVertex + std::size_t(k)];
      m.min[std::size_t(k)] = std::min(m.min[std::size_t(k)], f);
      m.max[std::size_t(k)] = std::max(m.max[std::size_t(k)], f);
    }
}

// Twice the signed area: positive for a counter-clockwise polygon.
double signedArea2(const std::vector<Point2>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
  return a;
}

bool inTriangle(Point2 p, Point2 a, Point2 b, Point2 c) {
  const double d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

}  // namespace

std::vector<std::uint32_t> triangulate(const std::vector<Point2>& polygon) {
  std::vector<std::uint32_t> out;
  std::vector<std::uint32_t> left(polygon.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = std::uint32_t(i);
  if (signedArea2(polygon) < 0) std::reverse(left.begin(), left.end());
  while (left.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const std::uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
      const Point2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (cross(b - a, c - b) <= 0) continue;  // a reflex or straight corner
      bool empty = true;
      for (std::uint32_t j : left)
        if (j != ia && j != ib && j != ic && inTriangle(polygon[j], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      left.erase(left.begin() + std::ptrdiff_t(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Only collinear or touching corners are left: a fan closes it.
      for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
      return out;
    }
  }
  if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
  return out;
}

Mesh lathe(const LatheShape& shape) {
  Mesh m;
  const std::vector<Point2>& p = shape.profile;
  const int segments = std::max(3, shape.segments);
  const double sweep = std::clamp(shape.sweepDegrees, 1.0, 360.0) * kPi / 180.0;
  if (p.size() < 2) return m;
  Builder b(m);

  // Each profile segment's own outward normal, in (radius, height).
  std::vector<Point2> normals;
  std::vector<double> along{0};
  for (std::size_t k = 0; k + 1 < p.size(); ++k) {
    const Point2 d = normalised(p[k + 1] - p[k]);
    normals.push_back({d.y, -d.x});
    along.push_back(along.back() + length(p[k + 1] - p[k]));
  }
  const double total = along.back() > 0 ? along.back() : 1;
  // The normal at one end of segment k: shared with the neighbour unless
  // the corner is sharp.
  auto endNormal = [&](std::size_t k, bool start) {
    const std::size_t other = start ? k - 1 : k + 1;
    const bool hasOther = start ? k > 0 : k + 1 < normals.size();
    if (!hasOther || angleBetween(normals[k], normals[other]) > shape.creaseDegrees) return normals[k];
    return normalised(Point2{normals[k].x + normals[other].x, normals[k].y + normals[other].y});
  };

  for (std::size_t k = 0; k < normals.size(); ++k) {
    if (length(p[k + 1] - p[k]) == 0) continue;
    const std::uint32_t first = std::uint32_t(m.vertexCount());
    for (int ring = 0; ring < 2; ++ring) {
      const Point2 at = p[k + std::size_t(ring)];
      const Point2 n = endNormal(k, ring == 0);
      for (int j = 0; j <= segments; ++j) {
        const double a = sweep * j / segments;
        const double c = std::cos(a), s = std::sin(a);
        b.vertex({at.x * c, at.y, -at.x * s}, {n.x * c, n.y, -n.x * s}, double(j) / segments,
                 along[k + std::size_t(ring)] / total);
      }
    }
    b.grid(first, 2, segments + 1);
  }
  computeBounds(m);
  return m;
}

std::vector<Point2> roundedRectangle(double width, double height, double radius, int cornerSegments) {
  const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
  const double hx = width / 2 - r, hy = height / 2 - r;
  const int steps = r > 0 ? std::max(1, cornerSegments) : 0;
  std::vector<Point2> out;
  const Point2 centres[] = {{hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}};
  for (int corner = 0; corner < 4; ++corner) {
    const double start = -kPi / 2 + corner * kPi / 2;
    for (int s = 0; s <= steps; ++s) {
      const double a = start + (steps ? kPi / 2 * s / steps : 0);
      out.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  }
  return out;
}

Mesh extrude(const ExtrudeShape& shape) {
  Mesh m;
  std::vector<Point2> o = shape.outline;
  // Repeated points would give edges without a direction.
  o.erase(std::unique(o.begin(), o.end(), [](Point2 a, Point2 b) { return length(a - b) < 1e-9; }), o.end());
  while (o.size() > 1 && length(o.front() - o.back()) < 1e-9) o.pop_back();
  if (o.size() < 3) return m;
  if (signedArea2(o) < 0) std::reverse(o.begin(), o.end());
  const std::size_t n = o.size();
  const double half = std::max(0.0, shape.depth / 2);
  const double bevel = std::clamp(shape.bevel, 0.0, half);
  const bool card = half == 0;
  Builder b(m);

  std::vector<Point2> edgeNormal(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point2 e = normalised(o[(i + 1) % n] - o[i]);
    edgeNormal[i] = {e.y, -e.x};
  }
  // Each corner's direction inwards for the bevel, miter-corrected.
  std::vector<Point2> inward(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point2 before = edgeNormal[(i + n - 1) % n], after = edgeNormal[i];
    const Point2 miter = normalised(Point2{before.x + after.x, before.y + after.y});
    const double c = std::max(0.35, miter.x * after.x + miter.y * after.y);
    inward[i] = {-miter.x / c, -miter.y / c};
  }
  auto inset = [&](std::size_t i, double by) { return Point2{o[i].x + inward[i].x * by, o[i].y + inward[i].y * by}; };

  // The side's rings from the back face to the front one: inset, z and the
  // share of the normal that points along z.
  struct Ring {
    double inset, z, nz;
  };
  std::vector<Ring> rings;
  const int steps = bevel > 0 ? std::max(1, shape.bevelSegments) : 0;
  for (int s = steps; s >= 0; --s) {
    const double t = kPi / 2 * s / std::max(1, steps);
    rings.push_back({bevel * (1 - std::cos(t)), -(half - bevel + bevel * std::sin(t)), -std::sin(t)});
  }
  for (int s = 0; s <= steps; ++s) {
    const double t = kPi / 2 * s / std::max(1, steps);
    rings.push_back({bevel * (1 - std::cos(t)), half - bevel + bevel * std::sin(t), std::sin(t)});
  }

  double perimeter = 0;
  for (std::size_t i = 0; i < n; ++i) perimeter += length(o[(i + 1) % n] - o[i]);
  double walked = 0;
  for (std::size_t i = 0; i < n && !card; ++i) {
    const std::size_t j = (i + 1) % n;
    const double edge = length(o[j] - o[i]);
    // A corner shared with a neighbour edge is smooth unless it is sharp.
    auto cornerNormal = [&](std::size_t corner, std::size_t neighbourEdge) {
      if (angleBetween(edgeNormal[i], edgeNormal[neighbourEdge]) > shape.creaseDegrees) return edgeNormal[i];
      return Point2{-inward[corner].x, -inward[corner].y};
    };
    const Point2 nStart = normalised(cornerNormal(i, (i + n - 1) % n)), nEnd = normalised(cornerNormal(j, j));
    const std::uint32_t first = std::uint32_t(m.vertexCount());
    for (std::size_t r = 0; r < rings.size(); ++r) {
      const Ring& ring = rings[r];
      const double xy = std::sqrt(std::max(0.0, 1 - ring.nz * ring.nz));
      const double v = double(r) / double(rings.size() - 1);
      const Point2 a = inset(i, ring.inset), c = inset(j, ring.inset);
      b.vertex({a.x, a.y, ring.z}, normalised(Vec{nStart.x * xy, nStart.y * xy, ring.nz}), walked / perimeter, v);
      b.vertex({c.x, c.y, ring.z}, normalised(Vec{nEnd.x * xy, nEnd.y * xy, ring.nz}), (walked + edge) / perimeter, v);
    }
    b.grid(first, int(rings.size()), 2);
    walked += edge;
  }

  // The faces, on the bevel's inner outline.
  std::vector<Point2> face(n);
  for (std::size_t i = 0; i < n; ++i) face[i] = inset(i, bevel);
  double minX = face[0].x, maxX = face[0].x, minY = face[0].y, maxY = face[0].y;
  for (const Point2& f : face) {
    minX = std::min(minX, f.x), maxX = std::max(maxX, f.x);
    minY = std::min(minY, f.y), maxY = std::max(maxY, f.y);
  }
  const double w = maxX > minX ? maxX - minX : 1, h = maxY > minY ? maxY - minY : 1;
  const std::vector<std::uint32_t> tris = triangulate(face);
  for (int side = 0; side < (card ? 1 : 2); ++side) {
    const bool front = side == 0;
    const std::uint32_t first = std::uint32_t(m.vertexCount());
    for (const Point2& f : face)
      b.vertex({f.x, f.y, front ? half : -half}, {0, 0, front ? 1.0 : -1.0}, (f.x - minX) / w, (f.y - minY) / h);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      if (front)
        b.triangle(first + tris[t], first + tris[t + 1], first + tris[t + 2]);
      else
        b.triangle(first + tris[t], first + tris[t + 2], first + tris[t + 1]);
    }
  }
  computeBounds(m);
  return m;
}

}  // namespace facets::mesh
