#include "quovaintro/effects/blob_field.h"

#include <algorithm>
#include <cmath>

#include "display/pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace effects {

void BuildBlobTable(std::uint8_t table[BlobSize * BlobSize]) {
  for (int c = 0; c < BlobSize; ++c) {
    for (int r = 0; r < BlobSize; ++r) {
      const double dc = c - 40;
      const double dr = r - 40;
      // The 0.001 keeps the centre just below 250.
      const double brightness = 250 - 14 * std::sqrt(dc * dc + dr * dr + 0.001);
      table[c * BlobSize + r] = std::uint8_t(std::max(0.0, brightness));
    }
  }
}

void ClearBlobField(std::uint8_t field[BlobFieldWidth * BlobFieldHeight]) {
  std::fill_n(field, BlobFieldWidth * BlobFieldHeight, 0);
}

void StampBlob(const std::uint8_t table[BlobSize * BlobSize],
               std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y) {
  // Table and field are both column-major, so each column is one contiguous run.
  for (int c = 0; c < BlobSize; ++c) {
    std::uint8_t* fieldColumn = field + (x + c) * BlobFieldHeight + y;
    const std::uint8_t* tableColumn = table + c * BlobSize;
    // min(f + t, 250) as f + min(t, 250 - f): the same sum in byte arithmetic, which the
    // compiler vectorises; field bytes never exceed 250.
    for (int r = 0; r < BlobSize; ++r) {
      const std::uint8_t f = fieldColumn[r];
      const std::uint8_t room = std::uint8_t(BlobFieldLimit - f);
      fieldColumn[r] = std::uint8_t(f + std::min(tableColumn[r], room));
    }
  }
}

namespace {

#if defined(__SSE2__)
// Eight field columns of eight rows each, from (x, y) on, as eight rows of eight pixels:
// a transposition by interleaving, then each byte widened to a pixel with red and green 0.
void ShowBlock(const std::uint8_t* field, int x, int y, std::uint8_t* bits, std::int32_t pitch) {
  __m128i c[8];
  for (int j = 0; j < 8; ++j)
    c[j] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(field + (x + j) * BlobFieldHeight + y));
  const __m128i t0 = _mm_unpacklo_epi8(c[0], c[1]);
  const __m128i t1 = _mm_unpacklo_epi8(c[2], c[3]);
  const __m128i t2 = _mm_unpacklo_epi8(c[4], c[5]);
  const __m128i t3 = _mm_unpacklo_epi8(c[6], c[7]);
  const __m128i u0 = _mm_unpacklo_epi16(t0, t1);
  const __m128i u1 = _mm_unpackhi_epi16(t0, t1);
  const __m128i u2 = _mm_unpacklo_epi16(t2, t3);
  const __m128i u3 = _mm_unpackhi_epi16(t2, t3);
  // Each holds two rows of eight field bytes.
  const __m128i rowPairs[4] = {_mm_unpacklo_epi32(u0, u2), _mm_unpackhi_epi32(u0, u2),
                               _mm_unpacklo_epi32(u1, u3), _mm_unpackhi_epi32(u1, u3)};
  const __m128i zero = _mm_setzero_si128();
  for (int k = 0; k < 4; ++k) {
    for (int half = 0; half < 2; ++half) {
      const __m128i words =
          half == 0 ? _mm_unpacklo_epi8(rowPairs[k], zero) : _mm_unpackhi_epi8(rowPairs[k], zero);
      auto* out = reinterpret_cast<__m128i*>(bits + std::intptr_t(y + 2 * k + half) * pitch + 4 * x);
      _mm_storeu_si128(out, _mm_unpacklo_epi16(words, zero));
      _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(words, zero));
    }
  }
}
#else
void ShowBlock(const std::uint8_t* field, int x, int y, std::uint8_t* bits, std::int32_t pitch) {
  for (int r = y; r < y + 8; ++r)
    for (int c = x; c < x + 8; ++c)
      display::PutPixel32(std::uint16_t(c), std::uint16_t(r), 0, 0, field[c * BlobFieldHeight + r], bits,
                          pitch);
}
#endif

}  // namespace

void ShowBlobField(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                   std::int32_t pitch) {
  // The field runs down the columns and the pixels along the rows: it is read and written
  // in blocks of 8 x 8, each pixel row of a block one store of whole vectors, band by band
  // of 8 rows (measured faster than taller bands).
  static_assert(BlobFieldWidth % 8 == 0 && BlobFieldHeight % 8 == 0);
  constexpr int Band = 8;
  for (int top = 0; top < BlobFieldHeight; top += Band) {
    const int bottom = top + Band < BlobFieldHeight ? top + Band : BlobFieldHeight;
    for (int x = 0; x < BlobFieldWidth; x += 8)
      for (int y = top; y < bottom; y += 8) ShowBlock(field, x, y, bits, pitch);
  }
}

}  // namespace effects
