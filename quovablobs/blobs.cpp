#include "quovablobs/blobs.h"

#include "quovablobs/field.h"

namespace quovablobs {

HWND MainWnd = nullptr;
VornGFX* Gfx = nullptr;
IDirectDrawSurface7* WorkSurf = nullptr;
std::int32_t RunState = 0;
std::int32_t FrameCount = 0;
float FieldGain = 40000.0f;

namespace {

// Built by start-up from FieldGain; static storage, as it is 150 kB.
QuotientTable Quotients;

// The field's loops run twice as wide where the processor has AVX2; the choice is made
// once at start. Integer arithmetic: the pixels are the same either way.
#if defined(__x86_64__) && defined(__GNUC__)
#define FIELD_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define FIELD_VECTOR_CLONES
#endif

// Steps 3 and 4 of a frame, with the blob rows at FrameCount, into the locked back buffer:
// each field row goes straight onto the two rows that the scaled copy of the work surface
// doubles it to, each value two pixels wide, which leaves the same pixels as drawing the
// field into the work surface and doubling that, with one write of each. Bits and pitch
// come as arguments: a pixel store could otherwise be the display's pitch member itself
// for all the compiler knows, and it would read it again for every pixel.
FIELD_VECTOR_CLONES void DrawField(const int rows[BlobCount], std::uint8_t* bits, std::int32_t pitch) {
  std::uint8_t values[FieldWidth];
  for (int y = 0; y < FieldHeight; ++y) {
    FieldRow(Quotients, y, rows, values);
    auto* __restrict upper = reinterpret_cast<std::uint64_t*>(bits + std::intptr_t(2 * y) * pitch);
    auto* __restrict lower = reinterpret_cast<std::uint64_t*>(bits + std::intptr_t(2 * y + 1) * pitch);
    for (int x = 0; x < FieldWidth; ++x) {
      const std::uint64_t pair = std::uint64_t(values[x]) << 32 | values[x];  // blue in both pixels
      upper[x] = pair;
      lower[x] = pair;
    }
  }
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
  DrawField(rows, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
  Gfx->Flip();
  // After the largest count the time wraps to the most negative, in unsigned arithmetic,
  // where wrapping is defined.
  FrameCount = std::int32_t(std::uint32_t(FrameCount) + 1u);
}

}  // namespace quovablobs
