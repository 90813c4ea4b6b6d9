// The intro's five pictures, each drawn from code, and the file names it loads them by.
#pragma once

#include <string>
#include <vector>

#include "tools/make-assets/pictures/canvas.h"
#include "tools/make-assets/pictures/fonts.h"

namespace pictures {

Canvas DrawInvitation(const Fonts& fonts);  // 400 × 300
Canvas DrawGlim1();                         // 400 × 300
Canvas DrawGlim2();                         // 400 × 300
Canvas DrawGlim3();                         // 400 × 300
Canvas DrawScroller(const Fonts& fonts);    // 400 × 600

struct Picture {
  std::string file;
  Canvas canvas;
};

// All five, in the order invites, glim1, glim2, glim3, scroller.
std::vector<Picture> DrawPictureSet(const Fonts& fonts);

}  // namespace pictures
