#include "display/sharp_scale.h"

#include <algorithm>
#include <cstring>

#include "display/vector_clones.h"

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
  // Each byte's weights for filtering across; the top byte of a pixel weighs nothing.
  for (const Tap& column : columns_) {
    for (int byte = 0; byte < 4; ++byte) {
      leftWeights_.push_back(std::uint16_t(byte < 3 ? 256 - column.weight : 0));
      rightWeights_.push_back(std::uint16_t(byte < 3 ? column.weight : 0));
    }
  }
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

VECTOR_CLONES void BlendAcross(const std::uint8_t* __restrict left, const std::uint8_t* __restrict right,
                               const std::uint16_t* __restrict lw, const std::uint16_t* __restrict rw,
                               std::uint16_t* __restrict across, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) across[i] = std::uint16_t(left[i] * lw[i] + right[i] * rw[i]);
}

// A frame row filtered across: per output column, the pixel's four bytes (blue, green,
// red, 0) each as (256 - wx) * left + wx * right, kept unrounded so that filtering down
// then gives exactly the rounded two-way blend. The two pixels of every column are
// gathered first, so that the blend runs over plain byte arrays, which vectorise.
void FilterAcross(const std::uint8_t* row, const std::vector<SharpScaler::Tap>& columns,
                  const std::vector<std::uint16_t>& leftWeights,
                  const std::vector<std::uint16_t>& rightWeights, std::uint32_t* __restrict lefts,
                  std::uint32_t* __restrict rights, std::uint16_t* __restrict across) {
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(row);
  const std::size_t count = columns.size();
  for (std::size_t c = 0; c < count; ++c) {
    lefts[c] = pixels[columns[c].first];
    rights[c] = pixels[columns[c].second];
  }
  const auto* __restrict left = reinterpret_cast<const std::uint8_t*>(lefts);
  const auto* __restrict right = reinterpret_cast<const std::uint8_t*>(rights);
  const std::uint16_t* lw = leftWeights.data();
  const std::uint16_t* rw = rightWeights.data();
  BlendAcross(left, right, lw, rw, across, 4 * count);
}

// One output row from two rows filtered across, weighted (256 - wy, wy) and rounded; the
// bytes land in pixel order.
// The pointers never overlap; saying so lets the compiler vectorise the loop.
VECTOR_CLONES void FilterDown(const std::uint16_t* __restrict upper, const std::uint16_t* __restrict lower,
                              std::uint32_t wy, std::size_t bytes, std::uint8_t* __restrict out) {
  for (std::size_t i = 0; i < bytes; ++i) {
    out[i] = std::uint8_t((upper[i] * (256 - wy) + lower[i] * wy + 32768) >> 16);
  }
}

}  // namespace

void SharpScaler::Scale(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
                        std::int32_t outputPitch) const {
  const ScreenRect& at = placement_;
  const std::size_t bytes = 4 * columns_.size();
  // The two frame rows last filtered across, by their index.
  std::vector<std::uint16_t> filtered[2] = {std::vector<std::uint16_t>(bytes),
                                            std::vector<std::uint16_t>(bytes)};
  int filteredRow[2] = {-1, -1};
  std::vector<std::uint32_t> lefts(columns_.size()), rights(columns_.size());
  auto filteredAcross = [&](int row) -> const std::uint16_t* {
    for (int i = 0; i < 2; ++i) {
      if (filteredRow[i] == row) return filtered[i].data();
    }
    const int i = filteredRow[0] < filteredRow[1] ? 0 : 1;  // rows only move down
    FilterAcross(frame + std::intptr_t(row) * framePitch, columns_, leftWeights_, rightWeights_, lefts.data(),
                 rights.data(), filtered[i].data());
    filteredRow[i] = row;
    return filtered[i].data();
  };

  const std::uint32_t* previous = nullptr;
  const Tap* previousTap = nullptr;
  for (int y = 0; y < outputHeight_; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(output + std::intptr_t(y) * outputPitch);
    if (y < at.y || y >= at.y + at.height) {
      std::memset(out, 0, std::size_t(outputWidth_) * 4);
      continue;
    }
    std::fill(out, out + at.x, 0u);
    std::fill(out + at.x + at.width, out + outputWidth_, 0u);
    std::uint32_t* into = out + at.x;
    const Tap& row = rows_[std::size_t(y - at.y)];
    if (previousTap != nullptr && previousTap->first == row.first && previousTap->second == row.second &&
        previousTap->weight == row.weight) {
      std::memcpy(into, previous, std::size_t(at.width) * 4);  // the same blend as the row above
    } else {
      FilterDown(filteredAcross(row.first), filteredAcross(row.second), std::uint32_t(row.weight), bytes,
                 reinterpret_cast<std::uint8_t*>(into));
    }
    previous = into;
    previousTap = &row;
  }
}

}  // namespace display
