#include "quovablobs/blobs.h"

#include "display/scale.h"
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

// Steps 3 and 4 of a frame for rows [firstRow, endRow) of the locked work surface, with
// the blob rows at FrameCount. Bits and pitch come as arguments: a pixel store could
// otherwise be the display's pitch member itself for all the compiler knows, and it
// would read it again for every pixel.
FIELD_VECTOR_CLONES void DrawField(const int rows[BlobCount], std::uint8_t* bits, std::int32_t pitch,
                                   int firstRow, int endRow) {
  std::uint8_t values[FieldWidth];
  for (int y = firstRow; y < endRow; ++y) {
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
  int rows[BlobCount];
  BlobRows(FrameCount, rows);
  // Band by band, each scaled onto the back buffer as Blt(back buffer, WorkSurf) would
  // while it is still in the cache.
  constexpr int Band = 16;
  Gfx->Lock(WorkSurf);
  Gfx->Lock(Gfx->BackBuffer);
  const display::PixelRect from{Gfx->SurfBits, Gfx->SurfPitch, 0, 0, WorkSurf->width, WorkSurf->height};
  const display::PixelRect to{Gfx->BackBits,          Gfx->BackPitch,         0, 0,
                              Gfx->BackBuffer->width, Gfx->BackBuffer->height};
  for (int first = 0; first < FieldHeight; first += Band) {
    const int end = first + Band < FieldHeight ? first + Band : FieldHeight;
    DrawField(rows, Gfx->SurfBits, Gfx->SurfPitch, first, end);
    display::ScaleNearest(from, to, 0, to.width, display::FirstTaking(first, FieldHeight, to.height),
                          display::FirstTaking(end, FieldHeight, to.height));
  }
  Gfx->UnLock(Gfx->BackBuffer);
  Gfx->UnLock(WorkSurf);
  Gfx->Flip();
  // After the largest count the time wraps to the most negative, in unsigned arithmetic,
  // where wrapping is defined.
  FrameCount = std::int32_t(std::uint32_t(FrameCount) + 1u);
}

}  // namespace quovablobs
