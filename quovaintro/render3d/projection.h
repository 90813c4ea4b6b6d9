// Perspective projection onto the 800 x 600 screen, centre (400, 300), y downwards.
#pragma once

#include "quovaintro/render3d/vector_math.h"

// Replaces p.x and p.y by screen coordinates; p.z stays. Expects p.z > 0.
void ProjectToScreen(Vector3& p);
