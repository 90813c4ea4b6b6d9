// Three-component vectors and 4 x 4 matrices of 32-bit floats for the cube renderer.
// Matrices are stored row by row and transform column points; Product stores the
// transpose of the ordinary product, which the cube pass relies on.
#pragma once

struct Matrix4;

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  // Replaces the vector by m applied to it as a column point (x, y, z, 1): column 3 is the
  // translation, row 3 is never read.
  void Transform(const Matrix4& m);
  // Scales to length 1; a vector of length 0 (or not a number) is left as it is.
  void Normalise();
};

struct Matrix4 {
  float m[16];  // element (row r, column c) at m[4 * r + c]

  Matrix4() { SetIdentity(); }

  void SetIdentity();
  // The transpose of (*this) * b: element (i, j) of the ordinary product lands at row j,
  // column i. Safe to assign back to either operand.
  Matrix4 Product(const Matrix4& b) const;
  // *this = Product(t) with t the identity carrying tx, ty, tz in column 3; on an identity
  // this leaves the offsets in row 3.
  void Translate(float tx, float ty, float tz);
  // *this = Product(Rx(ax)), then Product(Ry(ay)), then Product(Rz(az)).
  void Rotate(float ax, float ay, float az);
};
