// Scaling a work surface onto the whole back buffer row by row, as its rows are made:
// the pixels Blt(back buffer, surface) would give, each row copied while it is still in
// the cache instead of the whole surface read back afterwards.
#pragma once

#include "display/scale.h"
#include "quovaintro/shell/locked_pixels.h"
#include "quovaintro/shell/program_state.h"

class RowsOntoScreen {
 public:
  // `source` is the locked work surface, width x height pixels; locks the back buffer.
  RowsOntoScreen(const LockedPixels& source, int width, int height)
      : height_(height), from_{source.bits, source.pitch, 0, 0, width, height}, to_(LockBackBuffer()) {}
  ~RowsOntoScreen() { Gfx->UnLock(Gfx->BackBuffer); }
  RowsOntoScreen(const RowsOntoScreen&) = delete;
  RowsOntoScreen& operator=(const RowsOntoScreen&) = delete;

  // Row y of the work surface is made: the back buffer rows that take it get it now.
  void RowDone(int y) {
    display::ScaleNearest(from_, to_, 0, to_.width, display::FirstTaking(y, height_, to_.height),
                          display::FirstTaking(y + 1, height_, to_.height));
  }

 private:
  static display::PixelRect LockBackBuffer() {
    Gfx->Lock(Gfx->BackBuffer);
    return {Gfx->BackBits, Gfx->BackPitch, 0, 0, Gfx->BackBuffer->width, Gfx->BackBuffer->height};
  }

  int height_;
  display::PixelRect from_;
  display::PixelRect to_;
};
