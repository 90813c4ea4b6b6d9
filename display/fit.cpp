/*
 * Fits a frame into an output with integer arithmetic, then picks the sampling steps by comparing
 * the fitted rectangle with whole multiples of the frame.
 */
#include "display/fit.h"

#include <algorithm>
#include <cstdint>

namespace display {

ScreenRect FitFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight, bool integerSteps) {
  int width = 0;
  int height = 0;
  // Division rounds down, so this is 0 when the output is smaller than the frame on either side.
  // Frame sizes must not be zero.
  int factor = std::min(outputWidth / frameWidth, outputHeight / frameHeight);
  if (integerSteps && factor >= 1) {
    width = frameWidth * factor;
    height = frameHeight * factor;
  } else if (std::int64_t(outputWidth) * frameHeight <= std::int64_t(outputHeight) * frameWidth) {
    // The output is narrower than the frame's aspect: full width, bars above and below.
    width = outputWidth;
    // 800 x 600 on 1280 x 1024 gives 600 * 1280 / 800 = 960, leaving 32 rows above and below.
    height = int(std::int64_t(frameHeight) * outputWidth / frameWidth);
  } else {
    height = outputHeight;
    width = int(std::int64_t(frameWidth) * outputHeight / frameHeight);
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

ScalePlan PlanScaling(int frameWidth, int frameHeight, int outputWidth, int outputHeight, Filter filter,
                      Scale scale) {
  const ScreenRect place =
      FitFrame(frameWidth, frameHeight, outputWidth, outputHeight, scale == Scale::Integer);
  if (filter != Filter::Sharp) return {place, 1, filter == Filter::Linear};
  // Rounds up: a fitted width of 1440 from 800 gives (1440 + 799) / 800 = 2.
  const int covering = std::max(
      {1, (place.width + frameWidth - 1) / frameWidth, (place.height + frameHeight - 1) / frameHeight});
  const bool exact = place.width == covering * frameWidth && place.height == covering * frameHeight;
  if (exact) return {place, 1, false};
  return {place, covering, true};
}

}  // namespace display
