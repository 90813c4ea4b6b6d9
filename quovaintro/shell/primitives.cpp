/*
 * Hands the program's globals to the plain functions in effects/, reading them at each call, so a
 * changed clip rectangle or row source takes effect at once. The blob table has to be built before
 * a blob is stamped. DrawLine and StretchRow write into memory their caller has locked, while
 * ShowBlobField locks for itself.
 */
#include "quovaintro/shell/primitives.h"

#include "quovaintro/effects/line_clip.h"
#include "quovaintro/effects/line_draw.h"
#include "quovaintro/effects/row_stretch.h"
#include "quovaintro/shell/program_state.h"

namespace {

effects::ClipBounds ClipRectangle() { return {ClipMinX, ClipMinY, ClipMaxX, ClipMaxY}; }

// The intro's surface whose pixel memory starts at `bits`, or null.
const IDirectDrawSurface7* SurfaceHolding(const std::uint8_t* bits) {
  // Compared apart from the loop because the back buffer has no entry in IntroSurfaces.
  if (Gfx->BackBuffer->bits == bits) return Gfx->BackBuffer;
  for (const IntroSurface& entry : IntroSurfaces) {
    if (*entry.surface != nullptr && (*entry.surface)->bits == bits) return *entry.surface;
  }
  return nullptr;
}

}  // namespace

int ClipLine(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2) {
  return effects::ClipSegment(ClipRectangle(), x1, y1, x2, y2);
}

void DrawLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t red,
              std::uint8_t green, std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch) {
  // The clip rectangle reaches 800 x 600, past the line fan's 640 x 480 surface.
  const IDirectDrawSurface7* target = SurfaceHolding(bits);
  if (target == nullptr) return;
  effects::DrawLine(ClipRectangle(), x0, y0, x1, y1, red, green, blue, bits, pitch, target->width,
                    target->height);
}

void BuildBlobTable() { effects::BuildBlobTable(BlobTable); }

void ClearBlobField() { effects::ClearBlobField(BlobField); }

void StampBlob(std::int32_t x, std::int32_t y) { effects::StampBlob(BlobTable, BlobField, x, y); }

void ShowBlobField() {
  Gfx->Lock(Gfx->BackBuffer);
  effects::ShowBlobField(BlobField, Gfx->BackBits, Gfx->BackPitch);
  Gfx->UnLock(Gfx->BackBuffer);
}

void StretchRow(std::int32_t row, std::int32_t left, std::int32_t right) {
  // SurfBits follows the latest lock, so the source is locked and noted in RowSourceBits before
  // the target, as WobbleGlim1 does with Glim1Surf and WobbleSurf.
  effects::StretchRow(RowSourceBits, RowSourcePitch, Gfx->SurfBits, Gfx->SurfPitch, row, left, right);
}
