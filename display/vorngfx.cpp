// The display object: its back buffer, scaled copies and presenting.
#include "display/VornGFX.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "display/presenter.h"
#include "display/scale.h"
#include "display/state.h"
#include "platform/win32/sdl_bridge.h"

VornGFX::VornGFX(std::uint16_t width, std::uint16_t height, std::uint8_t depth, int fullScreen,
                 int /*buffers*/)
    : ScreenX(width), ScreenY(height), Bpp(depth) {
  // Every frame is composed in the back buffer and shown by Flip, so there is always
  // exactly one back buffer whatever the buffer count asks for.
  if (depth != 32) {
    win32::StopWithMessage("a display of " + std::to_string(depth) +
                           " bits per pixel: only 32 are supported");
  }
  CreateSurface(width, height, &BackBuffer);
  if (!display::IsHeadless()) presenter_ = new Presenter(width, height, fullScreen == 1);
}

VornGFX::~VornGFX() {
  assert(locksHeld_ == 0 &&
         "~VornGFX: a surface is still locked; UnLock every surface before the display goes");
  delete presenter_;
  ReleaseSurface(BackBuffer);
}

void VornGFX::Blt(IDirectDrawSurface7* destination, IDirectDrawSurface7* source) {
  Blt(RECT{0, 0, destination->width, destination->height}, destination,
      RECT{0, 0, source->width, source->height}, source);
}

void VornGFX::Blt(RECT destinationRect, IDirectDrawSurface7* destination, RECT sourceRect,
                  IDirectDrawSurface7* source) {
  assert(!destination->locked && !source->locked &&
         "Blt: a surface is locked; UnLock both surfaces before Blt");
  bool sourceInside = sourceRect.left >= 0 && sourceRect.top >= 0 && sourceRect.right <= source->width &&
                      sourceRect.bottom <= source->height;
  assert(sourceInside && "Blt: the source rectangle must lie inside the source surface");
  int sourceWidth = sourceRect.right - sourceRect.left;
  int sourceHeight = sourceRect.bottom - sourceRect.top;
  int width = destinationRect.right - destinationRect.left;
  int height = destinationRect.bottom - destinationRect.top;
  if (!sourceInside || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return;

  // The part of the destination rectangle that lies on the destination surface; the
  // scaling keeps the whole rectangle's mapping.
  int firstColumn = std::max(0, -destinationRect.left);
  int endColumn = std::min(width, destination->width - destinationRect.left);
  int firstRow = std::max(0, -destinationRect.top);
  int endRow = std::min(height, destination->height - destinationRect.top);
  display::ScaleNearest(
      {source->bits, source->pitch, sourceRect.left, sourceRect.top, sourceWidth, sourceHeight},
      {destination->bits, destination->pitch, destinationRect.left, destinationRect.top, width, height},
      firstColumn, endColumn, firstRow, endRow);
}

void VornGFX::Flip() {
  assert(locksHeld_ == 0 &&
         "Flip: a surface is still locked; UnLock every surface within the frame, before Flip");
  if (presenter_ != nullptr) {
    presenter_->Present(*BackBuffer);
  } else if (display::State().frameObserver) {
    display::State().frameObserver(*BackBuffer);
  }
}
