// One pixel of a surface, 0x00RRGGBB, addressed by its pitch: for tests that set or look at
// single pixels.
#pragma once

#include <cstdint>

#include "display/surface.h"

namespace test {

inline std::uint32_t& PixelAt(IDirectDrawSurface7& surface, int x, int y) {
  return *reinterpret_cast<std::uint32_t*>(surface.bits + std::intptr_t(y) * surface.pitch + 4 * x);
}

inline std::uint32_t PixelAt(const IDirectDrawSurface7& surface, int x, int y) {
  return *reinterpret_cast<const std::uint32_t*>(surface.bits + std::intptr_t(y) * surface.pitch + 4 * x);
}

}  // namespace test
