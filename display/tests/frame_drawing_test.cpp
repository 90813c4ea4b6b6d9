// Frames drawn through SDL's software renderer on its dummy video driver, which needs no
// screen, onto a 1920 x 1080 window: the frame is scaled sharp into the window's surface,
// and after each present, whatever rows changed since the one before (none, the first, the
// last, some, all), the surface holds the whole scale of the frame presented, the larger
// redraws drawn in bands on helper threads.
#include "display/frame_drawing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "display/renderer_choice.h"
#include "display/sharp_scale.h"

namespace {

constexpr int Width = 800, Height = 600, ScreenWidth = 1920, ScreenHeight = 1080;

TEST(FrameDrawing, TheWindowsSurfaceHoldsTheWholeScaleOfEachFramePresented) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, ScreenWidth, ScreenHeight, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = display::CreateCheapestRenderer(window, false);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    std::vector<std::uint32_t> pixels(Width * Height);
    std::mt19937 random(13);
    for (std::uint32_t& pixel : pixels) pixel = std::uint32_t(random()) & 0xFFFFFF;
    IDirectDrawSurface7 frame;
    frame.width = Width;
    frame.height = Height;
    frame.pitch = Width * 4;
    frame.bits = reinterpret_cast<std::uint8_t*>(pixels.data());
    display::FrameDrawing drawing(renderer, Width, Height);
    const display::SharpScaler scaler(Width, Height, ScreenWidth, ScreenHeight);
    std::vector<std::uint32_t> expected(std::size_t(ScreenWidth) * ScreenHeight);
    const std::pair<int, int> changes[] = {{0, -1},    {0, 0},     {0, -1},   {599, 599},
                                           {100, 102}, {300, 420}, {50, 400}, {0, 599}};
    for (const auto& [first, last] : changes) {
      for (int y = first; y <= last; ++y)
        pixels[std::size_t(y) * Width + std::size_t(random()) % Width] ^= 0x10101;
      drawing.Draw(frame, display::Settings{});
      SDL_RenderPresent(renderer);
      SDL_Surface* surface = SDL_GetWindowSurface(window);
      ASSERT_NE(surface, nullptr);
      ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_RGB888);
      scaler.Scale(frame.bits, frame.pitch, reinterpret_cast<std::uint8_t*>(expected.data()),
                   ScreenWidth * 4);
      int wrong = 0;
      for (int y = 0; y < ScreenHeight; ++y) {
        wrong +=
            std::memcmp(static_cast<const std::uint8_t*>(surface->pixels) + std::intptr_t(y) * surface->pitch,
                        expected.data() + std::size_t(y) * ScreenWidth, ScreenWidth * 4) != 0;
      }
      EXPECT_EQ(wrong, 0) << "rows wrong after changing frame rows " << first << " to " << last;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
