#include "display/fit.h"

#include <algorithm>
#include <cstdint>

namespace display {

ScreenRect FitFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight, bool integerSteps) {
  int width = 0;
  int height = 0;
  int factor = std::min(outputWidth / frameWidth, outputHeight / frameHeight);
  if (integerSteps && factor >= 1) {
    width = frameWidth * factor;
    height = frameHeight * factor;
  } else if (std::int64_t(outputWidth) * frameHeight <= std::int64_t(outputHeight) * frameWidth) {
    // The output is narrower than the frame's aspect: full width, bars above and below.
    width = outputWidth;
    height = int(std::int64_t(frameHeight) * outputWidth / frameWidth);
  } else {
    height = outputHeight;
    width = int(std::int64_t(frameWidth) * outputHeight / frameHeight);
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace display
