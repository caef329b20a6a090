#pragma once
// Procedural meshes for 3D scenes, in plain C++: a lathe (a profile turned
// about the y axis) and an extrusion (an outline pushed along z, its edges
// rounded by a bevel). The Qt Quick 3D geometry types wrap these.
#include <array>
#include <cstdint>
#include <vector>

namespace facets::mesh {

struct Point2 {
  double x = 0, y = 0;
};

// Interleaved vertices (position, normal, texture coordinate) and the
// triangles' indices, counter-clockwise seen from outside.
struct Mesh {
  static constexpr int kFloatsPerVertex = 8;
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;
  std::array<float, 3> min{0, 0, 0}, max{0, 0, 0};

  std::size_t vertexCount() const { return vertices.size() / kFloatsPerVertex; }
  std::size_t triangleCount() const { return indices.size() / 3; }
};

struct LatheShape {
  // (radius, height) from bottom to top; a radius of 0 closes the end.
  std::vector<Point2> profile;
  int segments = 32;
  double sweepDegrees = 360;   // less than 360 gives an open arc
  double creaseDegrees = 50;   // profile corners sharper than this stay sharp
};

// u runs around (0 to 1), v along the profile (0 at the bottom).
Mesh lathe(const LatheShape& shape);

struct ExtrudeShape {
  // A simple polygon, counter-clockwise, in the xy plane.
  std::vector<Point2> outline;
  double depth = 1;            // from -depth/2 to +depth/2 along z; 0: a flat card, its front face only
  double bevel = 0;            // radius of the rounded edges
  int bevelSegments = 3;
  double creaseDegrees = 50;   // outline corners sharper than this stay sharp
};

// The front face (+z) maps its bounding box to u 0..1 and v 0..1 from the
// top, so a picture shows upright on it; the back face shows it mirrored.
Mesh extrude(const ExtrudeShape& shape);

// A rounded rectangle centred at the origin, counter-clockwise.
std::vector<Point2> roundedRectangle(double width, double height, double radius, int cornerSegments = 6);

// Triangles of a simple polygon (ear clipping), as index triples into it.
std::vector<std::uint32_t> triangulate(const std::vector<Point2>& polygon);

}  // namespace facets::mesh
