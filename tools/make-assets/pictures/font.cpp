/*
 * Turns UTF-8 into code points and walks along them with a pen position, adding kerning and
 * advances that FreeType gives in 1/64 pixel. Measure and Draw take the same walk, so that centred
 * and right-aligned text lands where its measured width says. Both change the size and glyph slot
 * of the one face, so although they are const, a Font must not be used by two threads at once.
 */
#include "tools/make-assets/pictures/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <vector>

namespace pictures {

namespace {

// The code points of a UTF-8 string; a malformed byte stands for itself.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xe  ? 3
                       : (lead >> 3) == 0x1e ? 4
                                             : 1;
    // Takes in ASCII, stray continuation bytes and a sequence cut off by the end of the text.
    // Moving on by one byte lets decoding resume at the next.
    if (length == 1 || i + length > text.size()) {
      points.push_back(lead);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload, 0x1f for length 2. The bytes C3 A9 give 3, then 3 <<
    // 6 | 0x29 = 0xE9.
    char32_t point = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    points.push_back(point);
    i += length;
  }
  return points;
}

}  // namespace

Font::Font(const std::string& path) : path_(path) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
    // The destructor does not run when the constructor throws, so the library is released here.
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open the font " + path +
                             " (it comes with the Debian package fonts-dejavu-core)");
  }
}

Font::~Font() {
  // The face goes first, because closing the library also destroys the faces still open in it.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

void Font::SetSize(int sizePx) const {
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(sizePx)) != 0) {
    throw std::runtime_error("cannot set size " + std::to_string(sizePx) + " in " + path_);
  }
}

double Font::Measure(std::string_view text, int sizePx, double tracking) const {
  SetSize(sizePx);
  const std::vector<char32_t> points = DecodeUtf8(text);
  double width = 0;
  FT_UInt previous = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const FT_UInt glyph = FT_Get_Char_Index(face_, points[i]);
    // Glyph 0 is the font's missing glyph, so 0 serves both as "no previous glyph" and to skip
    // kerning after a missing one.
    if (previous != 0 && FT_HAS_KERNING(face_)) {
      FT_Vector kern;
      FT_Get_Kerning(face_, previous, glyph, FT_KERNING_DEFAULT, &kern);
      width += kern.x / 64.0;
    }
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) != 0)
      throw std::runtime_error("cannot load a glyph of " + path_);
    width += face_->glyph->advance.x / 64.0;
    if (i + 1 < points.size()) width += tracking;
    previous = glyph;
  }
  return width;
}

void Font::Draw(Mask& mask, std::string_view text, double x, double y, int sizePx, Align align,
                double tracking) const {
  if (align != Align::Left) {
    const double width = Measure(text, sizePx, tracking);
    // A width of 100 at x = 200 starts the text at 150 when centred and at 100 when right-aligned.
    x -= align == Align::Centre ? width / 2 : width;
  }
  // Left-aligned text skips Measure, so the size has to be set here as well.
  SetSize(sizePx);
  double pen = x;
  FT_UInt previous = 0;
  for (char32_t point : DecodeUtf8(text)) {
    const FT_UInt glyph = FT_Get_Char_Index(face_, point);
    if (previous != 0 && FT_HAS_KERNING(face_)) {
      FT_Vector kern;
      FT_Get_Kerning(face_, previous, glyph, FT_KERNING_DEFAULT, &kern);
      pen += kern.x / 64.0;
    }
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER) != 0)
      throw std::runtime_error("cannot render a glyph of " + path_);
    const FT_GlyphSlot slot = face_->glyph;
    // Glyphs sit on whole pixels, where the hinter made them crisp.
    const int left = static_cast<int>(std::lround(pen)) + slot->bitmap_left;
    // bitmap_top counts upwards from the baseline and mask rows count downwards: baseline 27 with
    // bitmap_top 8 puts the first row at 19.
    const int top = static_cast<int>(std::lround(y)) - slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        // Rows are pitch bytes apart, which can be more than the width because of padding.
        const unsigned char value = bitmap.buffer[row * bitmap.pitch + column];
        if (value != 0)
          mask.Cover(left + static_cast<int>(column), top + static_cast<int>(row), value / 255.0);
      }
    }
    pen += slot->advance.x / 64.0 + tracking;
    previous = glyph;
  }
}

}  // namespace pictures
