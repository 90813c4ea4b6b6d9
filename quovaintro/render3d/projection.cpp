/*
 * Perspective divide in place: at twice the depth, offsets from the centre halve.
 */
#include "quovaintro/render3d/projection.h"

#include "quovaintro/render3d/cube_scene.h"

void ProjectToScreen(Vector3& p) {
  p.x = FocalLength * p.x / p.z + 400;
  p.y = 300 - FocalLength * p.y / p.z;
}
