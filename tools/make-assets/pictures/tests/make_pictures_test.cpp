// The generator must give the same bytes every run (its output is committed) and files
// that TurboJPEG decodes at the sizes the intro's surfaces have.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/make-assets/pictures/image_files.h"
#include "tools/make-assets/pictures/picture_set.h"

namespace pictures {
namespace {

std::map<std::string, std::vector<std::uint8_t>> EncodeAll() {
  const Fonts fonts;
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const Picture& picture : DrawPictureSet(fonts)) files[picture.file] = EncodeJpeg(picture.canvas);
  return files;
}

TEST(MakePictures, SameBytesEveryRunAndDecodableAtTheIntrosSizes) {
  const auto first = EncodeAll();
  const auto second = EncodeAll();
  EXPECT_EQ(first, second);

  const std::map<std::string, std::pair<int, int>> sizes = {{"invites.jpg", {400, 300}},
                                                            {"glim1.jpg", {400, 300}},
                                                            {"glim2.jpg", {400, 300}},
                                                            {"glim3.jpg", {400, 300}},
                                                            {"scroller.jpg", {400, 600}}};
  ASSERT_EQ(first.size(), sizes.size());
  for (const auto& [file, size] : sizes) {
    SCOPED_TRACE(file);
    ASSERT_EQ(first.count(file), 1u);
    const Canvas decoded = DecodeJpeg(first.at(file));
    EXPECT_EQ(decoded.Width(), size.first);
    EXPECT_EQ(decoded.Height(), size.second);
  }
}

// The scroller's lettering fills its picture from top to bottom, so a pass of the intro's
// scroller shows no black beyond the strip's own black bands.
TEST(MakePictures, ScrollerLetteringRunsFromTopToBottom) {
  const Fonts fonts;
  const Canvas scroller = DecodeJpeg(EncodeJpeg(DrawScroller(fonts)));
  constexpr double Visible = 8.0 / 255;  // above the encoder's faint ripples around letters
  int first = -1;
  int last = -1;
  for (int y = 0; y < scroller.Height(); ++y)
    for (int x = 0; x < scroller.Width(); ++x) {
      const Colour& c = scroller.At(x, y);
      if (c.r + c.g + c.b < Visible) continue;
      if (first < 0) first = y;
      last = y;
      break;
    }
  constexpr int FewRows = 4;
  EXPECT_GE(first, 0);
  EXPECT_LE(first, FewRows);
  EXPECT_GE(last, scroller.Height() - 1 - FewRows);
}

}  // namespace
}  // namespace pictures
