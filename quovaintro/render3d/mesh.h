// Corner vertices and flat-coloured triangles of a mesh.
#pragma once

#include <cstdint>

#include "quovaintro/render3d/vector_math.h"

struct MeshVertex {
  // Model-space corner in the template; during a frame first the world position, then
  // screen x, screen y and world z.
  Vector3 position;
  Vector3 spare;
  std::uint8_t colour[3] = {255, 255, 255};  // red, green, blue
};

struct MeshFace {
  MeshVertex* corners[3] = {nullptr, nullptr, nullptr};  // their order is the face's winding
  Vector3 normal;
  std::uint8_t colour[3] = {0, 0, 0};  // red, green, blue

  void SetColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // The normalised cross product of (corner 1 - corner 0) and (corner 2 - corner 0);
  // (0, 0, 0) for a triangle without area.
  void ComputeNormal();
};
