/*
 * Draws the pictures one after another and pairs each with its file name; only the invitation and
 * scroller take the fonts.
 */
#include "tools/make-assets/pictures/picture_set.h"

namespace pictures {

std::vector<Picture> DrawPictureSet(const Fonts& fonts) {
  std::vector<Picture> set;
  set.push_back({"invites.jpg", DrawInvitation(fonts)});
  set.push_back({"glim1.jpg", DrawGlim1()});
  set.push_back({"glim2.jpg", DrawGlim2()});
  set.push_back({"glim3.jpg", DrawGlim3()});
  set.push_back({"scroller.jpg", DrawScroller(fonts)});
  return set;
}

}  // namespace pictures
