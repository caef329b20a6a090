#include "platform/mesh_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace facets::mesh {
namespace {

constexpr double kPi = std::numbers::pi;

struct V {
  double x, y, z;
};
V vertexAt(const Mesh& m, std::uint32_t i) {
  const float* f = &m.vertices[std::size_t(i) * Mesh::kFloatsPerVertex];
  return {f[0], f[1], f[2]};
}

// The enclosed volume, positive when every triangle faces outwards.
double volume(const Mesh& m) {
  double v = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const V a = vertexAt(m, m.indices[t]), b = vertexAt(m, m.indices[t + 1]), c = vertexAt(m, m.indices[t + 2]);
    v += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x)) / 6;
  }
  return v;
}

// Every vertex normal points away from `inside` (or along the face it lies on).
void expectNormalsOutwards(const Mesh& m, V inside) {
  for (std::size_t i = 0; i < m.vertexCount(); ++i) {
    const float* f = &m.vertices[i * Mesh::kFloatsPerVertex];
    const double d = (f[0] - inside.x) * f[3] + (f[1] - inside.y) * f[4] + (f[2] - inside.z) * f[5];
    ASSERT_GT(d, -1e-4) << "vertex " << i;
    ASSERT_NEAR(std::sqrt(f[3] * f[3] + f[4] * f[4] + f[5] * f[5]), 1, 1e-4) << "vertex " << i;
  }
}

double polygonArea(const std::vector<Point2>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return a / 2;
}

TEST(MeshShapes, LatheOfAClosedProfileIsASolidFacingOutwards) {
  struct Case {
    const char* name;
    std::vector<Point2> profile;
    double expected;  // volume
    double tolerance;
  };
  std::vector<Point2> ball;
  for (int k = 0; k <= 24; ++k) {
    const double a = -kPi / 2 + kPi * k / 24;
    ball.push_back({k == 0 || k == 24 ? 0 : 5 * std::cos(a), 5 * std::sin(a)});
  }
  const Case cases[] = {
      {"cylinder", {{0, 0}, {2, 0}, {2, 6}, {0, 6}}, kPi * 4 * 6, 0.01},
      {"cone", {{0, 0}, {3, 0}, {0, 9}}, kPi * 9 * 9 / 3, 0.01},
      {"sphere", ball, 4.0 / 3 * kPi * 125, 0.02},
  };
  for (const Case& c : cases) {
    const Mesh m = lathe({c.profile, 48});
    EXPECT_NEAR(volume(m) / c.expected, 1, c.tolerance) << c.name;
    expectNormalsOutwards(m, {0, c.name == std::string("sphere") ? 0.0 : 1.0, 0});
  }
}

TEST(MeshShapes, LatheBoundsAndSharpRims) {
  const Mesh cup = lathe({{{0, 0}, {4, 0}, {4, 3}}, 32});
  EXPECT_NEAR(cup.min[0], -4, 1e-4);
  EXPECT_NEAR(cup.max[1], 3, 1e-4);
  EXPECT_NEAR(cup.max[2], 4, 0.02);
  // The base and the wall keep their own normals at the rim: straight down
  // and straight out.
  int down = 0, out = 0;
  for (std::size_t i = 0; i < cup.vertexCount(); ++i) {
    const float* f = &cup.vertices[i * Mesh::kFloatsPerVertex];
    if (std::abs(f[1]) < 1e-6 && std::abs(std::hypot(f[0], f[2]) - 4) < 1e-4) {
      down += f[4] < -0.999f;
      out += std::abs(f[4]) < 1e-4f;
    }
  }
  EXPECT_EQ(down, 33);
  EXPECT_EQ(out, 33);
  // A quarter turn stays in its quarter (x >= 0, z <= 0).
  const Mesh arc = lathe({{{3, 0}, {3, 1}}, 16, 90});
  EXPECT_GT(arc.min[0], -1e-4);
  EXPECT_LT(arc.max[2], 1e-4);
}

TEST(MeshShapes, ExtrusionIsASolidWithItsFaceMappedUpright) {
  struct Case {
    const char* name;
    ExtrudeShape shape;
    double expected;
    double tolerance;
  };
  const std::vector<Point2> ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};  // concave
  const Case cases[] = {
      {"box", {roundedRectangle(10, 4, 0), 2}, 80, 1e-6},
      {"rounded rectangle", {roundedRectangle(10, 4, 1, 12), 2}, (40 - (4 - kPi)) * 2, 0.002},
      {"concave outline", {ell, 2}, 6 * 2, 1e-6},
      // Each face loses a quarter-round fillet of 0.4 along its perimeter.
      {"bevelled", {roundedRectangle(10, 4, 1, 12), 2, 0.4, 6},
       (40 - (4 - kPi)) * 2 - 2 * (20 + 2 * kPi) * 0.16 * (1 - kPi / 4), 0.005},
  };
  for (const Case& c : cases) {
    const Mesh m = extrude(c.shape);
    EXPECT_NEAR(volume(m) / c.expected, 1, c.tolerance) << c.name;
    EXPECT_NEAR(m.min[2], -1, 1e-5) << c.name;
    EXPECT_NEAR(m.max[2], 1, 1e-5) << c.name;
  }
  // The front face: normal +z, texture from (0, 0) at the bottom left to
  // (1, 1) at the top right.
  const Mesh tile = extrude({roundedRectangle(8, 4, 1), 1, 0.2});
  expectNormalsOutwards(tile, {0, 0, 0});
  double uAtRight = 0, vAtTop = 0;
  for (std::size_t i = 0; i < tile.vertexCount(); ++i) {
    const float* f = &tile.vertices[i * Mesh::kFloatsPerVertex];
    if (f[5] > 0.999f && f[2] > 0.49f) {
      if (f[0] > 3.79f) uAtRight = std::max(uAtRight, double(f[6]));
      if (f[1] > 1.79f) vAtTop = std::max(vAtTop, double(f[7]));
    }
  }
  EXPECT_NEAR(uAtRight, 1, 1e-4);
  EXPECT_NEAR(vAtTop, 1, 1e-4);
}

TEST(MeshShapes, ExtrusionWithoutDepthIsAFlatCardFacingFront) {
  const std::vector<Point2> outline = roundedRectangle(100, 60, 10);
  const Mesh card = extrude({outline, 0, 2});
  ASSERT_GT(card.triangleCount(), 0u);
  EXPECT_EQ(card.vertexCount(), outline.size());
  double area = 0;
  for (std::size_t t = 0; t < card.indices.size(); t += 3) {
    const V a = vertexAt(card, card.indices[t]), b = vertexAt(card, card.indices[t + 1]),
            c = vertexAt(card, card.indices[t + 2]);
    area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;  // positive: counter-clockwise from +z
  }
  EXPECT_NEAR(area / polygonArea(outline), 1, 1e-6);  // vertices are floats
  for (std::size_t i = 0; i < card.vertexCount(); ++i) {
    const float* f = &card.vertices[i * Mesh::kFloatsPerVertex];
    EXPECT_EQ(f[2], 0.f);
    EXPECT_EQ(f[5], 1.f);
  }
  EXPECT_EQ(card.min[2], 0.f);
  EXPECT_EQ(card.max[2], 0.f);
}

TEST(MeshShapes, TriangulationCoversConcaveAndClockwisePolygons) {
  const std::vector<Point2> star = [] {
    std::vector<Point2> p;
    for (int k = 0; k < 10; ++k) {
      const double r = k % 2 ? 2 : 5, a = kPi / 2 + kPi * k / 5;
      p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
  }();
  const std::vector<Point2> clockwise(star.rbegin(), star.rend());
  for (const std::vector<Point2>* polygon : {&star, &clockwise}) {
    const std::vector<std::uint32_t> t = triangulate(*polygon);
    ASSERT_EQ(t.size(), (polygon->size() - 2) * 3);
    double area = 0;
    for (std::size_t k = 0; k < t.size(); k += 3) {
      const double a = polygonArea(std::vector<Point2>{(*polygon)[t[k]], (*polygon)[t[k + 1]], (*polygon)[t[k + 2]]});
      EXPECT_GT(a, 0) << "triangle " << k / 3 << " faces the wrong way";
      area += a;
    }
    EXPECT_NEAR(area, std::abs(polygonArea(*polygon)), 1e-9);
  }
}

}  // namespace
}  // namespace facets::mesh
