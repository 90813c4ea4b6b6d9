// The picture loader on any bytes, decoding into a surface of the intro's picture size:
// it loads the picture or gives a reason, and touches no memory but its own.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/VornGFX.h"
#include "display/headless.h"
#include "display/jpeg_decode.h"
#include "platform/win32/headless.h"

namespace {

IDirectDrawSurface7* Surface() {
  static IDirectDrawSurface7* const surface = [] {
    display::EnableHeadless(nullptr);
    win32::EnableHeadless();
    static VornGFX gfx(800, 600, 32, 1, 2);
    IDirectDrawSurface7* made = nullptr;
    gfx.CreateSurface(400, 300, &made);
    return made;
  }();
  return surface;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  IDirectDrawSurface7* surface = Surface();
  const std::string problem = display::DecodeJpeg(data, size, surface);
  if (!problem.empty()) return 0;
  // A loaded picture fills the whole surface with pixels whose top byte is clear.
  for (int y = 0; y < surface->height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(surface->bits + std::intptr_t(y) * surface->pitch);
    for (int x = 0; x < surface->width; ++x)
      if (row[x] >> 24 != 0) std::abort();
  }
  return 0;
}
