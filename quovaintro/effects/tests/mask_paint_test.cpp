#include "quovaintro/effects/mask_paint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Every length around the vector widths, from a mask that is neither regular nor aligned
// with them, against the plain rule; the pixels past the length stay as they were.
TEST(PaintMask, EachPixelTakesTheColourWhereItsMaskIsSetAndBlackElsewhere) {
  constexpr std::uint32_t Colour = 0x00C0FFEE, Untouched = 0x00ABCDEF;
  for (int count : {0, 1, 7, 15, 16, 17, 31, 33, 64, 100}) {
    std::vector<std::uint8_t> mask(std::size_t(count) + 1);
    for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = (i * 7 + i / 3) % 5 < 2 ? 1 : 0;
    std::vector<std::uint32_t> out(std::size_t(count) + 1, Untouched);
    effects::PaintMask(mask.data(), Colour, out.data(), count);
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(out[std::size_t(i)], mask[std::size_t(i)] != 0 ? Colour : 0u) << count << " at " << i;
    EXPECT_EQ(out[std::size_t(count)], Untouched) << count;
  }
}

}  // namespace
