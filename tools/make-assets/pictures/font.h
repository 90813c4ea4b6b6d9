// Text through FreeType: one font file, drawn at a pixel size into a coverage mask.
#pragma once

#include <string>
#include <string_view>

#include "tools/make-assets/pictures/mask.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pictures {

enum class Align { Left, Centre, Right };

class Font {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened as a font.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Width in pixels of a line of UTF-8 text at sizePx, with tracking extra pixels after
  // every character but the last.
  double Measure(std::string_view text, int sizePx, double tracking = 0) const;

  // Draws a line of UTF-8 text whose baseline is at y; x is its left end, centre or right
  // end as align says.
  void Draw(Mask& mask, std::string_view text, double x, double y, int sizePx, Align align = Align::Left,
            double tracking = 0) const;

 private:
  void SetSize(int sizePx) const;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  std::string path_;
};

}  // namespace pictures
