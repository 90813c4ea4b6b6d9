/*
 * Stores a face's colour and derives its unit normal from the corners' current positions, so the
 * normal must be computed again after the corners move.
 */
#include "quovaintro/render3d/mesh.h"

void MeshFace::SetColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  colour[0] = red;
  colour[1] = green;
  colour[2] = blue;
}

void MeshFace::ComputeNormal() {
  const Vector3& p0 = corners[0]->position;
  const Vector3& p1 = corners[1]->position;
  const Vector3& p2 = corners[2]->position;
  const Vector3 a{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
  const Vector3 b{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
  normal = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  normal.Normalise();
}
