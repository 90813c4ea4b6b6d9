// Locking a picture surface and keeping the memory and pitch that the lock publishes in
// Gfx's surface bits and pitch, which the next lock of another surface overwrites.
#pragma once

#include <cstdint>

#include "quovaintro/shell/program_state.h"

struct LockedPixels {
  std::uint8_t* bits;
  std::int32_t pitch;
};

// For any surface but the back buffer, whose lock publishes Gfx's back-buffer pair.
inline LockedPixels LockPixels(IDirectDrawSurface7* surface) {
  Gfx->Lock(surface);
  return {Gfx->SurfBits, Gfx->SurfPitch};
}
