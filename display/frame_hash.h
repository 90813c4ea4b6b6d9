// The hash that names a frame: 64-bit FNV-1a over its pixels, top row first, each pixel
// as the four little-endian bytes of 0x00RRGGBB (blue, green, red, 0), no row padding.
#pragma once

#include <cstdint>

#include "display/surface.h"

namespace display {

inline std::uint64_t FrameHash(const IDirectDrawSurface7& frame) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (int y = 0; y < frame.height; ++y) {
    const std::uint8_t* row = frame.bits + std::intptr_t(y) * frame.pitch;
    for (int x = 0; x < frame.width; ++x) {
      std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(row + 4 * x);
      for (int byte = 0; byte < 4; ++byte) {
        hash ^= (pixel >> (8 * byte)) & 0xFF;
        hash *= 0x100000001b3ull;
      }
    }
  }
  return hash;
}

}  // namespace display
