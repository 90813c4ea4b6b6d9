// Frame checks against a reviewed golden PNG: on a mismatch both images are written side
// by side and the first differing pixel is named.
#pragma once

#include <string>

#include "display/VornGFX.h"

// Returns an empty string when the frame matches the golden PNG at goldenPath; otherwise
// writes <outputStem>-actual.png and <outputStem>-expected.png and returns a message naming
// the first differing pixel (or the size mismatch, or the unreadable golden).
std::string CompareWithGolden(const IDirectDrawSurface7& frame, const std::string& goldenPath,
                              const std::string& outputStem);
