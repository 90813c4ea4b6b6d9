#include "quovablobs/blobs.h"

#include "display/instruction_sets.h"
#include "quovablobs/blobs_avx2.h"
#include "quovablobs/field.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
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
// the row doubles to.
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

// DrawField in the widest form that this processor runs.
void DrawWidest(const int rows[BlobCount], std::uint8_t* bits, std::int32_t pitch) {
  if constexpr (display::HasAvx2Files) {
    if (display::RunsAvx2()) return DrawFieldAvx2(Quotients, rows, bits, pitch);
  }
  DrawField(rows, bits, pitch);
}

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
  DrawWidest(rows, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
  Gfx->Flip();
  // After the largest count the time wraps to the most negative, in unsigned arithmetic,
  // where wrapping is defined.
  FrameCount = std::int32_t(std::uint32_t(FrameCount) + 1u);
}

}  // namespace quovablobs
