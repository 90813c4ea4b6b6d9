#include "quovaintro/render3d/cube_pass.h"

#include <algorithm>
#include <iterator>

#include "quovaintro/render3d/cube_scene.h"
#include "quovaintro/render3d/projection.h"
#include "quovaintro/render3d/triangle_fill.h"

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

void FillFacingFaces(std::int32_t* spanMinX, std::int32_t* spanMaxX, std::uint8_t* bits, std::int32_t pitch) {
  // Corners now hold screen x, screen y and world z, so the normal's z is the sign of the
  // triangle's winding on screen.
  for (auto& faces : CubeFaces) {
    for (MeshFace& face : faces) face.ComputeNormal();
  }
  for (auto& faces : CubeFaces) {
    for (const MeshFace& face : faces) {
      const float towardsViewer =
          ViewVector.x * face.normal.x + ViewVector.y * face.normal.y + ViewVector.z * face.normal.z;
      if (towardsViewer > 0.0f) FillTriangle(face, spanMinX, spanMaxX, bits, pitch);
    }
  }
}

float SpinAngleAfter(std::uint32_t elapsedMilliseconds) { return elapsedMilliseconds * 0.001f; }
