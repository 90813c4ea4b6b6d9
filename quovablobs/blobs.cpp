#include "quovablobs/blobs.h"

#include "display/vector_clones.h"
#include "quovablobs/field.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#elif VECTOR_CLONES_AVX2
#include <immintrin.h>
#endif

namespace quovablobs {

HWND MainWnd = nullptr;
VornGFX* Gfx = nullptr;
IDirectDrawSurface7* WorkSurf = nullptr;
std::int32_t RunState = 0;
std::int32_t FrameCount = 0;
constexpr float GainAtLoad = 40000.0f;
float FieldGain = GainAtLoad;

void ResetBlobsState() {
  MainWnd = nullptr;
  Gfx = nullptr;
  WorkSurf = nullptr;
  RunState = 0;
  FrameCount = 0;
  FieldGain = GainAtLoad;
}

namespace {

// Built by start-up from FieldGain; static storage, as it is 150 kB.
QuotientTable Quotients;

#if defined(__wasm_simd128__)
// Values 2j and 2j + 1 of the 16 in `v` as four pixels of blue, two of each: one byte
// shuffle, red and green from the zeros.
template <int J>
void StoreDoubledPair(v128_t v, std::uint8_t* upperRow, std::uint8_t* lowerRow) {
  const v128_t pixels = wasm_i8x16_shuffle(v, wasm_i8x16_splat(0), 2 * J, 16, 16, 16, 2 * J, 16, 16, 16,
                                           2 * J + 1, 16, 16, 16, 2 * J + 1, 16, 16, 16);
  wasm_v128_store(upperRow + 16 * J, pixels);
  wasm_v128_store(lowerRow + 16 * J, pixels);
}
#endif

// Each value of a field row as two pixels of blue, onto both rows of the back buffer that
// the row doubles to. Inline into the vector clones of DrawField.
inline void DoubleOnto(const std::uint8_t values[FieldWidth], std::uint8_t* upperRow,
                       std::uint8_t* lowerRow) {
#if defined(__wasm_simd128__)
  // Clang widens bytes to pairs of pixels slowly lane by lane in WebAssembly's vectors.
  for (int x = 0; x < FieldWidth; x += 16) {
    const v128_t v = wasm_v128_load(values + x);
    std::uint8_t* upper = upperRow + 8 * x;
    std::uint8_t* lower = lowerRow + 8 * x;
    StoreDoubledPair<0>(v, upper, lower);
    StoreDoubledPair<1>(v, upper, lower);
    StoreDoubledPair<2>(v, upper, lower);
    StoreDoubledPair<3>(v, upper, lower);
    StoreDoubledPair<4>(v, upper, lower);
    StoreDoubledPair<5>(v, upper, lower);
    StoreDoubledPair<6>(v, upper, lower);
    StoreDoubledPair<7>(v, upper, lower);
  }
#else
  auto* __restrict upper = reinterpret_cast<std::uint64_t*>(upperRow);
  auto* __restrict lower = reinterpret_cast<std::uint64_t*>(lowerRow);
  for (int x = 0; x < FieldWidth; ++x) {
    const std::uint64_t pair = std::uint64_t(values[x]) << 32 | values[x];  // blue in both pixels
    upper[x] = pair;
    lower[x] = pair;
  }
#endif
}

// Steps 3 and 4 of a frame, with the blob rows at FrameCount, into the locked back buffer:
// each field row goes straight onto the two rows that the scaled copy of the work surface
// doubles it to, which leaves the same pixels as drawing the field into the work surface
// and doubling that, with one write of each. Bits and pitch come as arguments: a pixel
// store could otherwise be the display's pitch member itself for all the compiler knows,
// and it would read it again for every pixel.
void DrawField(const int rows[BlobCount], std::uint8_t* bits, std::int32_t pitch) {
  std::uint8_t values[FieldWidth];
  for (int y = 0; y < FieldHeight; ++y) {
    FieldRow(Quotients, y, rows, values);
    DoubleOnto(values, bits + std::intptr_t(2 * y) * pitch, bits + std::intptr_t(2 * y + 1) * pitch);
  }
}

#if VECTOR_CLONES_AVX2
// FieldRow in AVX2, whose saturating subtraction is one instruction (the compilers make two
// or four of FieldRow's loop). The values come out as the headroom's complement.
__attribute__((target("avx2"))) void FieldRowAvx2(int y, const int rows[BlobCount],
                                                  std::uint8_t values[FieldWidth]) {
  constexpr int Vectors = FieldChunk / 32;
  const RowReach reaching = BlobsReaching(Quotients, y, rows);
  const __m256i full = _mm256_set1_epi8(-1);
  for (int x = 0; x < FieldWidth; x += FieldChunk) {
    __m256i headroom[Vectors];
    for (__m256i& h : headroom) h = full;
    for (int b = 0; b < reaching.count; ++b) {
      if (reaching.Misses(b, x, FieldChunk)) continue;
      const auto* profile = reinterpret_cast<const __m256i*>(reaching.profiles[b] + x);
      for (int v = 0; v < Vectors; ++v)
        headroom[v] = _mm256_subs_epu8(headroom[v], _mm256_loadu_si256(profile + v));
    }
    auto* out = reinterpret_cast<__m256i*>(values + x);
    for (int v = 0; v < Vectors; ++v) _mm256_storeu_si256(out + v, _mm256_xor_si256(headroom[v], full));
  }
}

// Byte shuffles of 16 values into pixels 8q .. 8q + 7 of two values each: pixel p takes
// value 4q + p / 2 in its low byte (blue) and zeros (index -128) above.
struct DoublingShuffles {
  alignas(32) std::int8_t index[4][32];
};
constexpr DoublingShuffles MakeDoublingShuffles() {
  DoublingShuffles shuffles{};
  for (int q = 0; q < 4; ++q)
    for (int b = 0; b < 32; ++b) shuffles.index[q][b] = std::int8_t(b % 4 == 0 ? 4 * q + b / 8 : -128);
  return shuffles;
}
constexpr DoublingShuffles Doubling = MakeDoublingShuffles();

// DoubleOnto by byte shuffles: 16 values in both halves of a register, each 8-pixel store
// four of them, each twice.
__attribute__((target("avx2"))) void DoubleOntoAvx2(const std::uint8_t values[FieldWidth],
                                                    std::uint8_t* upperRow, std::uint8_t* lowerRow) {
  __m256i quads[4];
  for (int q = 0; q < 4; ++q)
    quads[q] = _mm256_load_si256(reinterpret_cast<const __m256i*>(Doubling.index[q]));
  auto* upper = reinterpret_cast<__m256i*>(upperRow);
  auto* lower = reinterpret_cast<__m256i*>(lowerRow);
  for (int x = 0; x < FieldWidth; x += 16) {
    const __m256i sixteen =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values + x)));
    for (int q = 0; q < 4; ++q) {
      const __m256i eight = _mm256_shuffle_epi8(sixteen, quads[q]);
      _mm256_storeu_si256(upper + x / 4 + q, eight);
      _mm256_storeu_si256(lower + x / 4 + q, eight);
    }
  }
}

__attribute__((target("avx2"))) void DrawFieldAvx2(const int rows[BlobCount], std::uint8_t* bits,
                                                   std::int32_t pitch) {
  alignas(32) std::uint8_t values[FieldWidth];
  for (int y = 0; y < FieldHeight; ++y) {
    FieldRowAvx2(y, rows, values);
    DoubleOntoAvx2(values, bits + std::intptr_t(2 * y) * pitch, bits + std::intptr_t(2 * y + 1) * pitch);
  }
}
#endif

}  // namespace

void InitBlobs() {
  static_assert(2 * FieldWidth == 640 && 2 * FieldHeight == 480, "the field is drawn doubled");
  Gfx = new VornGFX(640, 480, 32, 1, 2);
  Gfx->CreateSurface(FieldWidth, FieldHeight, &WorkSurf);
  BuildQuotientTable(FieldGain, &Quotients);
}

void ShutdownBlobs() {
  // Without a display there is no surface to release either.
  if (Gfx == nullptr) return;
  Gfx->ReleaseSurface(WorkSurf);
  WorkSurf = nullptr;
  delete Gfx;
  Gfx = nullptr;
}

void RenderFrame() {
  // No clear first: the field writes every pixel of the back buffer.
  int rows[BlobCount];
  BlobRows(FrameCount, rows);
  Gfx->Lock(Gfx->BackBuffer);
#if VECTOR_CLONES_AVX2
  if (display::RunsAvx2())
    DrawFieldAvx2(rows, Gfx->BackBits, Gfx->BackPitch);
  else
#endif
    DrawField(rows, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
  Gfx->Flip();
  // After the largest count the time wraps to the most negative, in unsigned arithmetic,
  // where wrapping is defined.
  FrameCount = std::int32_t(std::uint32_t(FrameCount) + 1u);
}

}  // namespace quovablobs
