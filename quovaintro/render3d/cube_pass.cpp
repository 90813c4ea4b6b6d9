#include "quovaintro/render3d/cube_pass.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "quovaintro/render3d/projection.h"

namespace render3d {

void PoseCubes(float angle) {
  // With the transposed Product, world = I.Product(r).Product(placement) maps a template
  // corner to r * corner + placement offset: each cube turns about its own centre.
  Matrix4 spin;
  spin.Rotate(angle, angle, 0.0f);
  for (Matrix4& world : CubeWorld) world.SetIdentity();
  for (Matrix4& world : CubeWorld) world = world.Product(spin);
  for (int cube = 0; cube < CubeCount; ++cube) CubeWorld[cube] = CubeWorld[cube].Product(CubePlacement[cube]);
  for (auto& vertices : CubeVertices) std::copy(std::begin(CubeTemplate), std::end(CubeTemplate), vertices);
  for (int cube = 0; cube < CubeCount; ++cube) {
    for (MeshVertex& vertex : CubeVertices[cube]) {
      vertex.position.Transform(CubeWorld[cube]);
      ProjectToScreen(vertex.position);
    }
  }
}

FacingFaces FindFacingFaces() {
  // Corners now hold screen x, screen y and world z, so the normal's z is the sign of the
  // triangle's winding on screen.
  FacingFaces facing;
  for (auto& faces : CubeFaces) {
    for (MeshFace& face : faces) {
      face.ComputeNormal();
      const float towardsViewer =
          ViewVector.x * face.normal.x + ViewVector.y * face.normal.y + ViewVector.z * face.normal.z;
      if (towardsViewer > 0.0f) facing.triangles[facing.count++] = PrepareTriangle(face);
    }
  }
  return facing;
}

void DrawFacingFaces(const FacingFaces& faces, const ScreenWindow& window, std::int32_t* spanMinX,
                     std::int32_t* spanMaxX, std::uint8_t* bits, std::int32_t pitch) {
  // Black first: whole rows that follow each other in memory in one clear, the fastest way
  // to write memory, and the rest row by row.
  constexpr std::int32_t RowBytes = 4 * ScreenColumns;
  for (int row = 0; row < ScreenRows;) {
    std::uint8_t* pixels = bits + std::intptr_t(row) * pitch;
    int end = row;
    while (end < ScreenRows && pitch == RowBytes && window.first[end] == 0 &&
           window.end[end] == ScreenColumns)
      ++end;
    if (end > row) {
      std::memset(pixels, 0, std::size_t(end - row) * RowBytes);
      row = end;
      continue;
    }
    if (window.end[row] > window.first[row])
      std::memset(pixels + 4 * window.first[row], 0, std::size_t(window.end[row] - window.first[row]) * 4);
    ++row;
  }
  for (int i = 0; i < faces.count; ++i)
    FillTriangle(faces.triangles[i], window, spanMinX, spanMaxX, bits, pitch);
}

float SpinAngleAfter(std::uint32_t elapsedMilliseconds) { return elapsedMilliseconds * 0.001f; }

}  // namespace render3d
