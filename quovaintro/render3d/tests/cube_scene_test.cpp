/*
 * Checks the camera constants, the projection and the scene that BuildCubes sets up: which
 * vertices the faces point at, their winding and colours, and the layout of the placement
 * matrices. The scene is global and built once for the suite, so what one test writes to it stays
 * for the next.
 */
#include "quovaintro/render3d/cube_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "quovaintro/render3d/projection.h"

namespace {

TEST(Camera, FocalLengthFitsA45DegreeViewTo800Pixels) {
  EXPECT_EQ(FieldOfView, 0.78539819f);
  EXPECT_EQ(CameraFov, FieldOfView);
  // 800 / (2 * tan(22.5 degrees)) = 400 / 0.414214, about 965.685.
  EXPECT_NEAR(FocalLength, 965.685, 0.0005);
  EXPECT_EQ(ViewVector.z, 1);
}

TEST(Camera, ProjectsAboutTheScreenCentreWithYDownwards) {
  Vector3 centre{0, 0, 20};
  ProjectToScreen(centre);
  EXPECT_EQ(centre.x, 400);
  EXPECT_EQ(centre.y, 300);
  EXPECT_EQ(centre.z, 20);

  // Two units at depth 20 are about 96.57 pixels, so the point lands near (496.57, 203.43):
  // upwards means a smaller y.
  Vector3 upRight{2, 2, 20};
  ProjectToScreen(upRight);
  EXPECT_FLOAT_EQ(upRight.x, 400 + FocalLength * 2 / 20);
  EXPECT_FLOAT_EQ(upRight.y, 300 - FocalLength * 2 / 20);
}

class CubeScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildCubes(); }
};

TEST_F(CubeScene, FacesUseTheirOwnCubesVertices) {
  for (int cube = 0; cube < render3d::CubeCount; ++cube) {
    for (const MeshFace& face : CubeFaces[cube]) {
      for (const MeshVertex* corner : face.corners) {
        EXPECT_GE(corner, std::begin(CubeVertices[cube])) << "cube " << cube;
        EXPECT_LT(corner, std::end(CubeVertices[cube])) << "cube " << cube;
      }
    }
  }
}

TEST_F(CubeScene, EveryFaceWindsOutwards) {
  struct Side {
    Vector3 normal;
    std::uint8_t red, green, blue;
  };
  const Side sides[6] = {
      {{0, 0, -1}, 150, 0, 250}, {{-1, 0, 0}, 0, 50, 250}, {{0, 0, 1}, 0, 100, 250},
      {{1, 0, 0}, 0, 150, 250},  {{0, 1, 0}, 50, 0, 250},  {{0, -1, 0}, 100, 0, 250},
  };
  const int cube = 2;
  // Unposed corners in the vertices that the faces point at give normals exactly along the axes,
  // so they can be compared without a tolerance.
  std::copy(std::begin(CubeTemplate), std::end(CubeTemplate), CubeVertices[cube]);
  for (int face = 0; face < render3d::CubeFaceCount; ++face) {
    MeshFace& f = CubeFaces[cube][face];
    f.ComputeNormal();
    // Two consecutive triangles make up a side: faces 6 and 7 both use entry 3, x = +1.
    const Side& side = sides[face / 2];
    EXPECT_EQ(f.normal.x, side.normal.x) << "face " << face;
    EXPECT_EQ(f.normal.y, side.normal.y) << "face " << face;
    EXPECT_EQ(f.normal.z, side.normal.z) << "face " << face;
    EXPECT_EQ(f.colour[0], side.red) << "face " << face;
    EXPECT_EQ(f.colour[1], side.green) << "face " << face;
    EXPECT_EQ(f.colour[2], side.blue) << "face " << face;
  }
}

TEST_F(CubeScene, PlacementsCarryTheirOffsetsInRowThree) {
  BuildCubes();  // a second start-up does not translate twice
  const Matrix4& p = CubePlacement[3];
  EXPECT_EQ(p.m[12], -6);
  EXPECT_EQ(p.m[13], -4);
  EXPECT_EQ(p.m[14], 20);
  // A matrix with the transposed layout would carry the offsets in these three elements.
  EXPECT_EQ(p.m[3], 0);
  EXPECT_EQ(p.m[7], 0);
  EXPECT_EQ(p.m[11], 0);
}

TEST(MeshFace, ADegenerateFaceKeepsAZeroNormal) {
  MeshVertex v[3];
  for (MeshVertex& vertex : v) vertex.position = {4, 5, 6};
  MeshFace face;
  face.corners[0] = &v[0];
  face.corners[1] = &v[1];
  face.corners[2] = &v[2];
  // Both edge vectors are zero here. The comparisons with 0 also fail for NaN, which dividing by
  // the zero length would give.
  face.ComputeNormal();
  EXPECT_EQ(face.normal.x, 0);
  EXPECT_EQ(face.normal.y, 0);
  EXPECT_EQ(face.normal.z, 0);
}

}  // namespace
