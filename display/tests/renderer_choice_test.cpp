// Which OpenGL implementations count as software rasterisers, that the software renderer
// then replaces.
#include "display/renderer_choice.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of renderer strings, software and hardware ones and a null, through
// IsSoftwareRasteriser and compares each answer with the expected flag.
TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirNames) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  // The Radeon string contains LLVM as well, so matching on that word alone would misjudge it.
  for (const Case& c :
       {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true}, Case{"Mesa DRI swrast", true},
        Case{"Software Rasterizer", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false}, Case{nullptr, false}}) {
    EXPECT_EQ(display::IsSoftwareRasteriser(c.glRenderer), c.software)
        << (c.glRenderer ? c.glRenderer : "(none)");
  }
}

}  // namespace
