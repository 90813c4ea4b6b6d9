// The faces the pictures are lettered in, all from Debian's fonts-dejavu-core.
#pragma once

#include "tools/make-assets/pictures/font.h"

namespace pictures {

inline constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu/";

struct Fonts {
  Fonts();  // throws std::runtime_error naming a missing font file

  Font regular;
  Font bold;
  Font condensedBold;
};

}  // namespace pictures
