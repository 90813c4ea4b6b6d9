#include "quovaintro/effects/blob_field_avx2.h"

#include <immintrin.h>

#include "quovaintro/effects/blob_stamp.h"

namespace effects {

void StampBlobAvx2(const std::uint8_t table[BlobSize * BlobSize],
                   std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::int32_t x, std::int32_t y) {
  AddBlob(table, field, x, y);
}

// AVX2's widening of bytes to pixels crosses the vector's halves: 16 field bytes copied into
// both halves give 8 pixels per in-lane byte shuffle instead, measured a quarter faster over
// the frame.
void ShowBlobFieldAvx2(const std::uint8_t field[BlobFieldWidth * BlobFieldHeight], std::uint8_t* bits,
                       std::int32_t pitch) {
  static_assert(BlobFieldWidth % 16 == 0);
  const __m256i first = _mm256_setr_epi8(0, -1, -1, -1, 1, -1, -1, -1, 2, -1, -1, -1, 3, -1, -1, -1,  //
                                         4, -1, -1, -1, 5, -1, -1, -1, 6, -1, -1, -1, 7, -1, -1, -1);
  const __m256i second = _mm256_setr_epi8(8, -1, -1, -1, 9, -1, -1, -1, 10, -1, -1, -1, 11, -1, -1, -1,  //
                                          12, -1, -1, -1, 13, -1, -1, -1, 14, -1, -1, -1, 15, -1, -1, -1);
  for (int y = 0; y < BlobFieldHeight; ++y) {
    const std::uint8_t* fieldRow = field + y * BlobFieldWidth;
    std::uint8_t* pixels = bits + std::intptr_t(y) * pitch;
    for (int x = 0; x < BlobFieldWidth; x += 16) {
      const __m256i bytes =
          _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(fieldRow + x)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + 4 * x), _mm256_shuffle_epi8(bytes, first));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + 4 * x + 32),
                          _mm256_shuffle_epi8(bytes, second));
    }
  }
}

}  // namespace effects
