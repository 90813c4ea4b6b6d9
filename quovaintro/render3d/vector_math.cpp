#include "quovaintro/render3d/vector_math.h"

#include <cmath>

void Vector3::Transform(const Matrix4& t) {
  const float* m = t.m;
  const float nx = m[0] * x + m[1] * y + m[2] * z + m[3];
  const float ny = m[4] * x + m[5] * y + m[6] * z + m[7];
  const float nz = m[8] * x + m[9] * y + m[10] * z + m[11];
  x = nx;
  y = ny;
  z = nz;
}

void Vector3::Normalise() {
  const float length = std::sqrt(x * x + y * y + z * z);
  if (length == 0.0f || std::isnan(length)) return;
  x = x / length;
  y = y / length;
  z = z / length;
}

void Matrix4::SetIdentity() {
  for (float& element : m) element = 0.0f;
  m[0] = m[5] = m[10] = m[15] = 1.0f;
}

Matrix4 Matrix4::Product(const Matrix4& b) const {
  Matrix4 c;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      c.m[4 * j + i] = m[4 * i + 0] * b.m[0 + j] + m[4 * i + 1] * b.m[4 + j] + m[4 * i + 2] * b.m[8 + j] +
                       m[4 * i + 3] * b.m[12 + j];
    }
  }
  return c;
}

void Matrix4::Translate(float tx, float ty, float tz) {
  Matrix4 t;
  t.m[3] = tx;
  t.m[7] = ty;
  t.m[11] = tz;
  *this = Product(t);
}

namespace {

// The rotation by `angle` in the plane of axes `first` and `second`, turning `first`
// towards `second`: cosines on the two diagonal places, -sine in row `first`, sine in row
// `second`. Sine and cosine are taken once each, in double, and stored as floats.
Matrix4 PlaneRotation(int first, int second, float angle) {
  const float c = float(std::cos(double(angle)));
  const float s = float(std::sin(double(angle)));
  Matrix4 r;
  r.m[4 * first + first] = c;
  r.m[4 * first + second] = -s;
  r.m[4 * second + first] = s;
  r.m[4 * second + second] = c;
  return r;
}

}  // namespace

void Matrix4::Rotate(float ax, float ay, float az) {
  *this = Product(PlaneRotation(1, 2, ax));  // about x: [5] = [10] = cos, [6] = -sin, [9] = sin
  *this = Product(PlaneRotation(2, 0, ay));  // about y: [0] = [10] = cos, [2] = sin, [8] = -sin
  *this = Product(PlaneRotation(0, 1, az));  // about z: [0] = [5] = cos, [1] = -sin, [4] = sin
}
