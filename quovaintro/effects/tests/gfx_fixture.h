// A headless 800 x 600 display in Gfx for the routines that draw through it.
#pragma once

#include <gtest/gtest.h>

#include "display/headless.h"
#include "platform/win32/headless.h"
#include "quovaintro/state/intro_state.h"

class HeadlessGfx : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::EnableHeadless();
    display::EnableHeadless({});
    Gfx = new VornGFX(800, 600, 32, 1, 2);
  }
  void TearDown() override {
    delete Gfx;
    Gfx = nullptr;
  }

  static std::uint32_t PixelOf(const IDirectDrawSurface7& surface, int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(surface.bits + y * surface.pitch + 4 * x);
  }
};
