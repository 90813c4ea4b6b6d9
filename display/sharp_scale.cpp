#include "display/sharp_scale.h"

#include <algorithm>
#include <cstring>

namespace display {

SharpScaler::SharpScaler(int frameWidth, int frameHeight, int outputWidth, int outputHeight)
    : outputWidth_(outputWidth),
      outputHeight_(outputHeight),
      placement_(FitFrame(frameWidth, frameHeight, outputWidth, outputHeight, false)) {
  // The smallest k with k * frame >= fitted in both directions.
  factor_ = std::max({1, (placement_.width + frameWidth - 1) / frameWidth,
                      (placement_.height + frameHeight - 1) / frameHeight});
  columns_ = Taps(frameWidth, factor_, placement_.width);
  rows_ = Taps(frameHeight, factor_, placement_.height);
}

// Linear filtering samples the enlarged picture (size M = factor * frameSize) at the
// centre of each fitted pixel: u = (i + 1/2) * M / fitted - 1/2, between enlarged pixels
// floor(u) and floor(u) + 1, each of which is frame pixel (its index / factor). In whole
// numbers u = ((2i + 1) M - fitted) / (2 fitted), never negative since M >= fitted.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int frameSize, int factor, int fittedSize) {
  const std::int64_t enlarged = std::int64_t(frameSize) * factor;
  const std::int64_t denominator = 2 * std::int64_t(fittedSize);
  std::vector<Tap> taps(std::size_t(std::max(fittedSize, 0)));
  for (int i = 0; i < fittedSize; ++i) {
    const std::int64_t numerator = (2 * std::int64_t(i) + 1) * enlarged - fittedSize;
    std::int64_t low = numerator / denominator;
    std::int64_t weight = (numerator % denominator * 256 + fittedSize) / denominator;  // rounded
    if (weight == 256) {
      ++low;
      weight = 0;
    }
    const std::int64_t high = std::min(low + 1, enlarged - 1);
    Tap& tap = taps[std::size_t(i)];
    tap.first = int(low / factor);
    tap.second = int(high / factor);
    tap.weight = tap.first == tap.second ? 0 : int(weight);
  }
  return taps;
}

namespace {

// Each channel of the four pixels weighted by (256 - wx, wx) across and (256 - wy, wy)
// down, rounded.
std::uint32_t Blend(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                    std::uint32_t bottomRight, std::uint32_t wx, std::uint32_t wy) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t top = (topLeft >> shift & 0xFF) * (256 - wx) + (topRight >> shift & 0xFF) * wx;
    const std::uint32_t bottom =
        (bottomLeft >> shift & 0xFF) * (256 - wx) + (bottomRight >> shift & 0xFF) * wx;
    result |= ((top * (256 - wy) + bottom * wy + 32768) >> 16) << shift;
  }
  return result;
}

}  // namespace

void SharpScaler::Scale(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
                        std::int32_t outputPitch) const {
  const ScreenRect& at = placement_;
  for (int y = 0; y < outputHeight_; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(output + std::intptr_t(y) * outputPitch);
    if (y < at.y || y >= at.y + at.height) {
      std::memset(out, 0, std::size_t(outputWidth_) * 4);
      continue;
    }
    std::fill(out, out + at.x, 0u);
    std::fill(out + at.x + at.width, out + outputWidth_, 0u);
    const Tap& row = rows_[std::size_t(y - at.y)];
    const auto* upper = reinterpret_cast<const std::uint32_t*>(frame + std::intptr_t(row.first) * framePitch);
    const auto* lower =
        reinterpret_cast<const std::uint32_t*>(frame + std::intptr_t(row.second) * framePitch);
    const std::uint32_t wy = std::uint32_t(row.weight);
    std::uint32_t* into = out + at.x;
    for (const Tap& column : columns_) {
      const std::uint32_t wx = std::uint32_t(column.weight);
      if (wx == 0 && wy == 0) {
        *into++ = upper[column.first] & 0xFFFFFF;
      } else {
        *into++ = Blend(upper[column.first], upper[column.second], lower[column.first], lower[column.second],
                        wx, wy);
      }
    }
  }
}

}  // namespace display
