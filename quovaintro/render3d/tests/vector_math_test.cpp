/*
 * Tests the vectors and matrices against values worked out by hand or by a separate product in
 * double. Comparisons are exact where no rounding matters and use a tolerance where sines and
 * cosines enter. Two conventions meet in the matrix tests: Product stores a transposed result,
 * while Transform takes its translation from column 3, so how often a factor has been transposed
 * decides what it does.
 */
#include "quovaintro/render3d/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The float nearest to pi / 2 lies about 4.4e-8 above it, so its cosine is not quite 0 and the
// quarter turn below needs a tolerance.
constexpr float HalfPi = 1.5707964f;

// Takes exactly 16 elements; with fewer, the rest would keep the identity's values from the
// constructor.
Matrix4 FromRows(std::initializer_list<float> elements) {
  Matrix4 result;
  int i = 0;
  for (float e : elements) result.m[i++] = e;
  return result;
}

Matrix4 Transposed(const Matrix4& a) {
  Matrix4 t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) t.m[4 * c + r] = a.m[4 * r + c];
  return t;
}

// The ordinary row-by-column product, in double.
struct Matrix4d {
  double m[16];
};
Matrix4d Times(const Matrix4d& a, const Matrix4d& b) {
  // Zeroed because the loop adds into each element.
  Matrix4d c{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) c.m[4 * i + j] += a.m[4 * i + k] * b.m[4 * k + j];
  return c;
}
Matrix4d RotationX(double a) {
  return {{1, 0, 0, 0, 0, std::cos(a), -std::sin(a), 0, 0, std::sin(a), std::cos(a), 0, 0, 0, 0, 1}};
}
Matrix4d RotationY(double a) {
  return {{std::cos(a), 0, std::sin(a), 0, 0, 1, 0, 0, -std::sin(a), 0, std::cos(a), 0, 0, 0, 0, 1}};
}
Matrix4d RotationZ(double a) {
  return {{std::cos(a), -std::sin(a), 0, 0, std::sin(a), std::cos(a), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

void ExpectMatrixEq(const Matrix4& actual, const Matrix4& expected) {
  for (int i = 0; i < 16; ++i) EXPECT_EQ(actual.m[i], expected.m[i]) << "element " << i;
}

TEST(Vector3, Normalise) {
  struct Case {
    Vector3 in, out;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{3, 0, 4}, {0.6f, 0, 0.8f}},
      {{0, -2, 0}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    Vector3 v = c.in;
    v.Normalise();
    EXPECT_EQ(v.x, c.out.x);
    EXPECT_EQ(v.y, c.out.y);
    EXPECT_EQ(v.z, c.out.z);
  }
  // The length is NaN, so Normalise returns early; dividing would have turned 1 and 2 into NaN as
  // well.
  Vector3 notANumber{nan, 1, 2};
  notANumber.Normalise();
  EXPECT_TRUE(std::isnan(notANumber.x));
  EXPECT_EQ(notANumber.y, 1);
  EXPECT_EQ(notANumber.z, 2);
}

TEST(Matrix4, StartsAsTheIdentity) {
  Matrix4 made;
  Matrix4 reset = FromRows({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  reset.SetIdentity();
  const Matrix4 identity = FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  ExpectMatrixEq(made, identity);
  ExpectMatrixEq(reset, identity);
}

TEST(Matrix4, ProductStoresTheTransposeOfTheOrdinaryProduct) {
  const Matrix4 a = FromRows({1, 2, 0, 0, 0, 1, 3, 0, 0, 0, 1, 4, 5, 0, 0, 1});
  const Matrix4 b = FromRows({2, 0, 0, 1, 0, 3, 0, 0, 7, 0, 1, 0, 0, 0, 6, 1});
  // a . b worked out by hand, row by row.
  const Matrix4 ordinary = FromRows({2, 6, 0, 1, 21, 3, 3, 0, 7, 0, 25, 4, 10, 0, 6, 6});
  // Row 1 of a times column 0 of b is 1 * 0 + 3 * 7 = 21, found at m[1] instead of m[4].
  ExpectMatrixEq(a.Product(b), Transposed(ordinary));

  Matrix4 identity;
  ExpectMatrixEq(identity.Product(b), Transposed(b));

  Matrix4 w = a;
  w = w.Product(b);  // assigning back to the operand
  ExpectMatrixEq(w, Transposed(ordinary));
}

TEST(Matrix4, TranslateOnAnIdentityLeavesItsOffsetsInRowThree) {
  Matrix4 t;
  t.Translate(1, 2, 3);
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[13], 2);
  EXPECT_EQ(t.m[14], 3);
  EXPECT_EQ(t.m[3], 0);
  EXPECT_EQ(t.m[7], 0);
  EXPECT_EQ(t.m[11], 0);

  Vector3 origin;
  // Transform never reads row 3, where the offsets now are, so the origin stays put.
  origin.Transform(t);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  EXPECT_EQ(origin.z, 0);

  Matrix4 unmoved;
  unmoved.Translate(0, 0, 0);
  ExpectMatrixEq(unmoved, Matrix4());
  Matrix4 unturned;
  unturned.Rotate(0, 0, 0);
  ExpectMatrixEq(unturned, Matrix4());
}

TEST(Matrix4, TransformUsesColumnThreeAsTheTranslation) {
  const Matrix4 m = FromRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 100, 200, 300, 400});
  Vector3 v{1, -1, 2};
  v.Transform(m);
  EXPECT_EQ(v.x, 1 - 2 + 6 + 4);
  EXPECT_EQ(v.y, 5 - 6 + 14 + 8);
  EXPECT_EQ(v.z, 9 - 10 + 22 + 12);
}

TEST(Matrix4, RotateOnAnIdentityIsRzRxRyWithTwoAnglesNegated) {
  Vector3 v{1, 0, 0};
  Matrix4 quarter;
  quarter.Rotate(0, 0, HalfPi);
  v.Transform(quarter);
  EXPECT_NEAR(v.x, 0, 1e-7);
  EXPECT_NEAR(v.y, -1, 1e-7);
  EXPECT_NEAR(v.z, 0, 1e-7);

  const float ax = 0.3f, ay = 0.5f, az = 0.7f;
  Matrix4 r;
  r.Rotate(ax, ay, az);
  // Each Product transposes everything gathered so far: the x turn is transposed three times, y
  // twice and z once, so x and z end up reversed and y does not.
  const Matrix4d expected = Times(Times(RotationZ(-az), RotationX(-ax)), RotationY(ay));
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(r.m[i], expected.m[i], 1e-6) << "element " << i;
}

TEST(Matrix4, WorldMatrixTurnsAboutTheOriginThenMoves) {
  Matrix4 r;
  r.Rotate(0.4f, 0.4f, 0);
  Matrix4 placement;
  placement.Translate(-6, -4, 20);
  Matrix4 world;
  // The first product leaves r transposed; the second transposes it back and brings placement's
  // offsets from row 3 to column 3, where Transform reads them.
  world = world.Product(r);
  world = world.Product(placement);

  const Vector3 q{1, -1, 1};
  Vector3 moved = q;
  moved.Transform(world);
  const float* m = r.m;
  EXPECT_NEAR(moved.x, m[0] * q.x + m[1] * q.y + m[2] * q.z - 6, 1e-5);
  EXPECT_NEAR(moved.y, m[4] * q.x + m[5] * q.y + m[6] * q.z - 4, 1e-5);
  EXPECT_NEAR(moved.z, m[8] * q.x + m[9] * q.y + m[10] * q.z + 20, 1e-5);
}

}  // namespace
