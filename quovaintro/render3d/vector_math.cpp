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

// Sine and cosine are taken in double and stored as floats.
float Cos(float angle) { return float(std::cos(double(angle))); }
float Sin(float angle) { return float(std::sin(double(angle))); }

}  // namespace

void Matrix4::Rotate(float ax, float ay, float az) {
  Matrix4 rx;
  const float cx = Cos(ax), sx = Sin(ax);
  rx.m[5] = cx;
  rx.m[6] = -sx;
  rx.m[9] = sx;
  rx.m[10] = cx;

  Matrix4 ry;
  const float cy = Cos(ay), sy = Sin(ay);
  ry.m[0] = cy;
  ry.m[2] = sy;
  ry.m[8] = -sy;
  ry.m[10] = cy;

  Matrix4 rz;
  const float cz = Cos(az), sz = Sin(az);
  rz.m[0] = cz;
  rz.m[1] = -sz;
  rz.m[4] = sz;
  rz.m[5] = cz;

  *this = Product(rx);
  *this = Product(ry);
  *this = Product(rz);
}
