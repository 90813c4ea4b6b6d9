/*
 * Opens the three faces in member order; if one throws, those already open are closed again.
 */
#include "tools/make-assets/pictures/fonts.h"

#include <string>

namespace pictures {

Fonts::Fonts()
    : regular(std::string(FontFolder) + "DejaVuSans.ttf"),
      bold(std::string(FontFolder) + "DejaVuSans-Bold.ttf"),
      condensedBold(std::string(FontFolder) + "DejaVuSansCondensed-Bold.ttf") {}

}  // namespace pictures
