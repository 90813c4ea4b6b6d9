/*
 * Runs the blob routines on the table and field they share, and shows the field through the back
 * buffer of a headless display made anew for each test. The field is not part of the fixture, so
 * both tests clear it first.
 */
#include <gtest/gtest.h>

#include "quovaintro/effects/blob_field.h"
#include "quovaintro/effects/tests/gfx_fixture.h"

namespace {

using ShowBlobFieldTest = HeadlessGfx;

TEST_F(ShowBlobFieldTest, WritesTheFieldAsTheBlueChannel) {
  BuildBlobTable();
  ClearBlobField();
  StampBlob(100, 200);
  StampBlob(700, 500);
  Gfx->ClearSurf(std::uint32_t(0x00ff00ff), Gfx->BackBuffer);
  ShowBlobField();
  const IDirectDrawSurface7& back = *Gfx->BackBuffer;
  // The pixels are read only after ShowBlobField has released its lock.
  EXPECT_FALSE(back.locked);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      ASSERT_EQ(PixelOf(back, x, y), BlobField[x * BlobFieldHeight + y]) << x << ", " << y;
  EXPECT_EQ(PixelOf(back, 140, 240), 249u);
  EXPECT_EQ(PixelOf(back, 141, 240), 235u);
  EXPECT_EQ(PixelOf(back, 740, 540), 249u);
}

TEST_F(ShowBlobFieldTest, AClearedFieldGivesABlackScreen) {
  // No table is needed here, as nothing is stamped.
  ClearBlobField();
  Gfx->ClearSurf(std::uint32_t(0x00ffffff), Gfx->BackBuffer);
  ShowBlobField();
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(PixelOf(*Gfx->BackBuffer, x, y), 0u) << x << ", " << y;
}

}  // namespace
