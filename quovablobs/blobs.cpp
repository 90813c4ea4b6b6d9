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

// Steps 3 and 4 of a frame: the blob rows at FrameCount, then every pixel of the locked
// work surface, row by row. Bits and pitch come as arguments: a pixel store could
// otherwise be the display's pitch member itself for all the compiler knows, and it
// would read it again for every pixel.
FIELD_VECTOR_CLONES void DrawField(std::uint8_t* bits, std::int32_t pitch) {
  int rows[BlobCount];
  BlobRows(FrameCount, rows);
  std::uint8_t values[FieldWidth];
  for (int y = 0; y < FieldHeight; ++y) {
    FieldRow(Quotients, y, rows, values);
    for (int x = 0; x < FieldWidth; ++x) {
      VornGFX::PutPixel32(std::uint16_t(x), std::uint16_t(y), std::uint32_t(values[x]), bits, pitch);
    }
  }
}

}  // namespace

void InitBlobs() {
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
  // No clear of the work surface first: the field writes every one of its pixels.
  Gfx->Lock(WorkSurf);
  DrawField(Gfx->SurfBits, Gfx->SurfPitch);
  Gfx->UnLock(WorkSurf);
  Gfx->Blt(Gfx->BackBuffer, WorkSurf);
  Gfx->Flip();
  ++FrameCount;
}

}  // namespace quovablobs
