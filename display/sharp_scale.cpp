#include "display/sharp_scale.h"

#include <algorithm>
#include <cstring>

#include "display/instruction_sets.h"
#include "display/sharp_scale_vectors.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace display {
namespace {

// The pixels of one load in the AVX2 form.
constexpr int LoadPixels = 4;

}  // namespace

SharpScaler::SharpScaler(int frameWidth, int frameHeight, int outputWidth, int outputHeight)
    : frameWidth_(frameWidth),
      outputWidth_(outputWidth),
      outputHeight_(outputHeight),
      placement_(FitFrame(frameWidth, frameHeight, outputWidth, outputHeight, false)) {
  // The smallest k with k * frame >= fitted in both directions.
  factor_ = std::max({1, (placement_.width + frameWidth - 1) / frameWidth,
                      (placement_.height + frameHeight - 1) / frameHeight});
  rows_ = Taps(frameHeight, factor_, placement_.height);
  // Each column as a blend of two neighbouring pixels, so that one load fetches both: a
  // column that takes one pixel alone gives its neighbour (the right one, or the left one
  // at the right edge) no weight.
  for (const Tap& column : Taps(frameWidth, factor_, placement_.width)) {
    const bool alone = column.first == column.second;
    const bool atRightEdge = alone && column.first + 1 >= frameWidth && column.first > 0;
    const int left = atRightEdge ? column.first - 1 : column.first;
    const int leftWeight = alone ? (atRightEdge ? 0 : 256) : 256 - column.weight;
    const int rightWeight = alone ? (atRightEdge ? 256 : 0) : column.weight;
    columnPixel_.push_back(left);
    for (int byte = 0; byte < 4; ++byte) {
      columnWeights_.push_back(byte < 3 ? leftWeight | rightWeight << 16 : 0);
    }
  }
  // Each group's half loads the 16 bytes from its first column's left pixel, or the row's
  // last 16 where that would read past it (a narrower frame is copied into 16 bytes). Its
  // shuffle puts each column's byte pairs into words, the left pixel's byte low and the
  // right one's high, the top bytes left out.
  const int loadFrom = std::max(frameWidth, LoadPixels) - LoadPixels;
  for (std::size_t g = 0; g < columnPixel_.size() / 8 * 2; ++g) {
    ColumnGroup group{};
    std::int8_t shuffle[32];
    bool fits = true;
    for (std::size_t half = 0; half < 2; ++half) {
      const std::size_t c = sharp_filter::GroupColumn(g, half);
      const int from = std::min(columnPixel_[c], loadFrom);
      group.pixel[half] = from;
      for (std::size_t column = 0; column < 2; ++column) {
        const int offset = columnPixel_[c + column] - from;
        fits = fits && offset + 1 < LoadPixels;
        for (std::size_t byte = 0; byte < 4; ++byte) {
          const std::size_t word = 8 * half + 4 * column + byte;
          group.weights[word] = std::int16_t(columnWeights_[4 * (c + column) + byte] >> 16);
          for (int pixel = 0; pixel < 2; ++pixel) {
            shuffle[2 * word + std::size_t(pixel)] =
                byte < 3 ? std::int8_t(4 * (offset + pixel) + int(byte)) : -1;
          }
        }
      }
    }
    if (!fits) {
      group.pixel[0] = group.pixel[1] = 0;  // any 16 bytes of the row do
      plainGroups_.push_back(std::uint32_t(g));
    }
    std::size_t at = 0;
    while (at < groupShuffles_.size() &&
           !std::equal(shuffle, shuffle + 32, groupShuffles_.begin() + std::ptrdiff_t(at)))
      at += 32;
    if (at == groupShuffles_.size()) groupShuffles_.insert(groupShuffles_.end(), shuffle, shuffle + 32);
    group.shuffle = std::int32_t(at);
    columnGroups_.push_back(group);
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

// The filtering in whole numbers, per byte b of a pixel: across a row, the two pixels'
// bytes weighted (256 - wx, wx); down, two such rows weighted (256 - wy, wy); the sum
// rounded at 65536ths. Each row filtered across is kept as signed 16-bit words, less
// 32640 (its sums reach 255 * 256), so that filtering down is one multiply-add of signed
// word pairs; the offset comes back as 32640 * 256 in the rounding term.
namespace sharp_filter {

void AcrossPlain(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                 std::size_t from, std::size_t count, std::int16_t* across) {
  for (std::size_t c = from; c < count; ++c) {
    const std::uint8_t* pair = row + 4 * std::size_t(pixel[c]);
    for (std::size_t b = 0; b < 4; ++b) {
      const std::int32_t w = weights[4 * c + b];
      across[4 * c + b] = std::int16_t(pair[b] * (w & 0xFFFF) + pair[4 + b] * (w >> 16) - Offset);
    }
  }
}

namespace {

void DownPlain(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t from,
               std::size_t bytes, OutputRows out) {
  for (std::size_t i = from; i < bytes; ++i) {
    const auto byte = std::uint8_t((upper[i] * (256 - wy) + lower[i] * wy + DownRounding) >> 16);
    for (int r = 0; r < out.count; ++r) out.Row(r)[i] = byte;
  }
}

void RoundPlain(const std::int16_t* across, std::size_t from, std::size_t bytes, OutputRows out) {
  for (std::size_t i = from; i < bytes; ++i) {
    const auto byte = std::uint8_t((across[i] + Offset + 128) >> 8);
    for (int r = 0; r < out.count; ++r) out.Row(r)[i] = byte;
  }
}

#if defined(__x86_64__)
// Two neighbouring pixels (8 bytes) into words paired for a multiply-add: the left
// pixel's byte b next to the right pixel's byte b.
__m128i PairedBytes(__m128i words) { return _mm_unpacklo_epi16(words, _mm_srli_si128(words, 8)); }

__m128i DownWords(__m128i upper, __m128i lower, __m128i weights, __m128i rounding) {
  const __m128i low =
      _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(upper, lower), weights), rounding), 16);
  const __m128i high =
      _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(upper, lower), weights), rounding), 16);
  return _mm_packs_epi32(low, high);
}

void StoreRows(const OutputRows& out, std::size_t byte, __m128i bytes) {
  for (int r = 0; r < out.count; ++r) _mm_storeu_si128(reinterpret_cast<__m128i*>(out.Row(r) + byte), bytes);
}
#endif

}  // namespace

#if defined(__x86_64__)
void AcrossSse2(const std::uint8_t* row, const std::int32_t* pixel, const std::int32_t* weights,
                std::size_t count, std::int16_t* across) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i offset = _mm_set1_epi32(Offset);
  std::size_t c = 0;
  for (; c + 2 <= count; c += 2) {
    const __m128i pairs = _mm_unpacklo_epi64(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * std::size_t(pixel[c]))),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * std::size_t(pixel[c + 1]))));
    const auto* w = reinterpret_cast<const __m128i*>(weights + 4 * c);
    const __m128i first = _mm_madd_epi16(PairedBytes(_mm_unpacklo_epi8(pairs, zero)), _mm_loadu_si128(w));
    const __m128i second =
        _mm_madd_epi16(PairedBytes(_mm_unpackhi_epi8(pairs, zero)), _mm_loadu_si128(w + 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(across + 4 * c),
                     _mm_packs_epi32(_mm_sub_epi32(first, offset), _mm_sub_epi32(second, offset)));
  }
  AcrossPlain(row, pixel, weights, c, count, across);
}

void DownSse2(const std::int16_t* upper, const std::int16_t* lower, std::int32_t wy, std::size_t bytes,
              OutputRows out) {
  const __m128i weights = _mm_set1_epi32((256 - wy) | wy << 16);
  const __m128i rounding = _mm_set1_epi32(DownRounding);
  std::size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    const auto* u = reinterpret_cast<const __m128i*>(upper + i);
    const auto* l = reinterpret_cast<const __m128i*>(lower + i);
    const __m128i first = DownWords(_mm_loadu_si128(u), _mm_loadu_si128(l), weights, rounding);
    const __m128i second = DownWords(_mm_loadu_si128(u + 1), _mm_loadu_si128(l + 1), weights, rounding);
    StoreRows(out, i, _mm_packus_epi16(first, second));
  }
  DownPlain(upper, lower, wy, i, bytes, out);
}

void RoundSse2(const std::int16_t* across, std::size_t bytes, OutputRows out) {
  const __m128i back = _mm_set1_epi16(std::int16_t(RoundBack));
  std::size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    const auto* a = reinterpret_cast<const __m128i*>(across + i);
    const __m128i first = _mm_srli_epi16(_mm_add_epi16(_mm_loadu_si128(a), back), 8);
    const __m128i second = _mm_srli_epi16(_mm_add_epi16(_mm_loadu_si128(a + 1), back), 8);
    StoreRows(out, i, _mm_packus_epi16(first, second));
  }
  RoundPlain(across, i, bytes, out);
}
#endif

}  // namespace sharp_filter

namespace {

using namespace sharp_filter;

void Across([[maybe_unused]] SharpScaler::Vectors vectors, const std::uint8_t* row, const std::int32_t* pixel,
            const std::int32_t* weights, const SharpScaler::ColumnGroup* groups, const std::int8_t* shuffles,
            const std::vector<std::uint32_t>& plainGroups, std::size_t count, std::int16_t* across) {
#if defined(__x86_64__)
  if constexpr (HasAvx2Files) {
    if (vectors == SharpScaler::Vectors::Avx2)
      return AcrossAvx2(row, pixel, weights, groups, shuffles, plainGroups.data(), plainGroups.size(), count,
                        across);
  }
  if (vectors == SharpScaler::Vectors::Sse2) return AcrossSse2(row, pixel, weights, count, across);
#endif
  (void)groups;
  (void)shuffles;
  (void)plainGroups;
  AcrossPlain(row, pixel, weights, 0, count, across);
}

void Down([[maybe_unused]] SharpScaler::Vectors vectors, const std::int16_t* upper, const std::int16_t* lower,
          std::int32_t wy, std::size_t bytes, OutputRows out) {
#if defined(__x86_64__)
  if constexpr (HasAvx2Files) {
    if (vectors == SharpScaler::Vectors::Avx2) return DownAvx2(upper, lower, wy, bytes, out);
  }
  if (vectors == SharpScaler::Vectors::Sse2) return DownSse2(upper, lower, wy, bytes, out);
#endif
  DownPlain(upper, lower, wy, 0, bytes, out);
}

void Round([[maybe_unused]] SharpScaler::Vectors vectors, const std::int16_t* across, std::size_t bytes,
           OutputRows out) {
#if defined(__x86_64__)
  if constexpr (HasAvx2Files) {
    if (vectors == SharpScaler::Vectors::Avx2) return RoundAvx2(across, bytes, out);
  }
  if (vectors == SharpScaler::Vectors::Sse2) return RoundSse2(across, bytes, out);
#endif
  RoundPlain(across, 0, bytes, out);
}

}  // namespace

SharpScaler::Vectors SharpScaler::Widest() {
  if (RunsAvx2()) return Vectors::Avx2;
#if defined(__x86_64__)
  return Vectors::Sse2;
#else
  return Vectors::None;
#endif
}

void SharpScaler::Scale(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
                        std::int32_t outputPitch, Vectors vectors) const {
  ScaleRows(frame, framePitch, output, outputPitch, 0, outputHeight_, vectors);
}

void SharpScaler::ScaleRows(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
                            std::int32_t outputPitch, int first, int count, Vectors vectors) const {
  const ScreenRect& at = placement_;
  for (int y = first; y < first + count; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(output + std::intptr_t(y - first) * outputPitch);
    if (y < at.y || y >= at.y + at.height) {
      std::memset(out, 0, std::size_t(outputWidth_) * 4);
    } else {
      std::fill(out, out + at.x, 0u);
      std::fill(out + at.x + at.width, out + outputWidth_, 0u);
    }
  }
  ScaleInsideRows(frame, framePitch, output, outputPitch, first, count, vectors);
}

// An output row reads frame rows first .. second (first alone when the second weighs nothing),
// and both only move down the frame as the rows go down the output, so the rows reached
// lie together, and their ends can be found by halving (a present asks once for each run
// of changed frame rows).
SharpScaler::Rows SharpScaler::OutputRowsReached(int firstFrameRow, int lastFrameRow) const {
  const auto begin = std::partition_point(rows_.begin(), rows_.end(),
                                          [&](const Tap& row) { return row.second < firstFrameRow; });
  const auto end =
      std::partition_point(begin, rows_.end(), [&](const Tap& row) { return row.first <= lastFrameRow; });
  const int first = placement_.y + int(begin - rows_.begin());
  return {first, first + int(end - begin)};
}

void SharpScaler::ScaleInsideRows(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
                                  std::int32_t outputPitch, int first, int count, Vectors vectors) const {
  const ScreenRect& at = placement_;
  const std::size_t columns = columnPixel_.size();
  const std::size_t bytes = 4 * columns;
  // The two frame rows last filtered across, by their index.
  std::vector<std::int16_t> filtered[2] = {std::vector<std::int16_t>(bytes),
                                           std::vector<std::int16_t>(bytes)};
  int filteredRow[2] = {-1, -1};
  // A frame narrower than one load, padded; one pixel wide, its neighbour has no weight.
  std::uint32_t narrow[LoadPixels] = {};
  auto filteredAcross = [&](int row) -> const std::int16_t* {
    for (int i = 0; i < 2; ++i) {
      if (filteredRow[i] == row) return filtered[i].data();
    }
    const int i = filteredRow[0] < filteredRow[1] ? 0 : 1;  // rows only move down
    const std::uint8_t* pixels = frame + std::intptr_t(row) * framePitch;
    if (frameWidth_ < LoadPixels) {
      std::memcpy(narrow, pixels, 4 * std::size_t(frameWidth_));
      pixels = reinterpret_cast<const std::uint8_t*>(narrow);
    }
    Across(vectors, pixels, columnPixel_.data(), columnWeights_.data(), columnGroups_.data(),
           groupShuffles_.data(), plainGroups_, columns, filtered[i].data());
    filteredRow[i] = row;
    return filtered[i].data();
  };

  // Neighbouring rows of the same blend (most rows, enlarged three or more times) are
  // written together. y counts rows of the placement.
  const int end = std::min(at.height, first + count - at.y);
  for (int y = std::max(0, first - at.y); y < end;) {
    const Tap& row = rows_[std::size_t(y)];
    int same = 1;
    for (; y + same < end; ++same) {
      const Tap& next = rows_[std::size_t(y + same)];
      if (next.first != row.first || next.second != row.second || next.weight != row.weight) break;
    }
    const OutputRows out{output + std::intptr_t(at.y + y - first) * outputPitch + 4 * std::intptr_t(at.x),
                         outputPitch, same};
    if (row.weight == 0) {
      Round(vectors, filteredAcross(row.first), bytes, out);  // one frame row, filtered across alone
    } else {
      Down(vectors, filteredAcross(row.first), filteredAcross(row.second), row.weight, bytes, out);
    }
    y += same;
  }
}

}  // namespace display
