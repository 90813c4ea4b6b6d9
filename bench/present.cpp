// One present of an 800 x 600 frame onto a 1024 x 768 output, and onto 1920 x 1080 and
// 3840 x 2160 screens, as Flip does it in full screen: the upload into the streaming
// texture, the scaling with black bars and SDL_RenderPresent, through the renderer that the
// display library would choose, on SDL's dummy video driver, which needs no screen. Without
// a graphics device that is SDL's software renderer, whose present is then the copy into
// the window's surface. Every row of the frame changes from one present to the next, as the
// present then scales it all again (a present scales only what changed). And the sharp
// scaling of that present alone, with each instruction set the processor has.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "display/frame_drawing.h"
#include "display/renderer_choice.h"
#include "display/sharp_scale.h"

namespace {

void PresentFrame(benchmark::State& state, display::Filter filter, int screenWidth, int screenHeight) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, screenWidth, screenHeight, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window != nullptr ? display::CreateCheapestRenderer(window, false) : nullptr;
  if (renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
  } else {
    std::vector<std::uint32_t> pixels(800 * 600, 0x00336699u);
    IDirectDrawSurface7 frame;
    frame.width = 800;
    frame.height = 600;
    frame.pitch = 800 * 4;
    frame.bits = reinterpret_cast<std::uint8_t*>(pixels.data());
    display::Settings settings;
    settings.filter = filter;
    {
      display::FrameDrawing drawing(renderer, 800, 600);
      for (auto _ : state) {
        for (std::size_t row = 0; row < 600; ++row) pixels[row * 800] ^= 1;
        drawing.Draw(frame, settings);
        SDL_RenderPresent(renderer);
      }
    }
    SDL_DestroyRenderer(renderer);
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SharpScale(benchmark::State& state, display::SharpScaler::Vectors vectors) {
  if (int(vectors) > int(display::SharpScaler::Widest())) {
    state.SkipWithError("the processor lacks these instructions");
    return;
  }
  std::vector<std::uint32_t> frame(800 * 600);
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
  std::vector<std::uint32_t> output(1024 * 768);
  const display::SharpScaler scaler(800, 600, 1024, 768);
  for (auto _ : state) {
    scaler.Scale(reinterpret_cast<const std::uint8_t*>(frame.data()), 800 * 4,
                 reinterpret_cast<std::uint8_t*>(output.data()), 1024 * 4, vectors);
    benchmark::DoNotOptimize(output.data());
  }
}

BENCHMARK_CAPTURE(PresentFrame, sharp, display::Filter::Sharp, 1024, 768)->Name("present/sharp");
BENCHMARK_CAPTURE(PresentFrame, 1080p, display::Filter::Sharp, 1920, 1080)->Name("present/sharp/1920x1080");
BENCHMARK_CAPTURE(PresentFrame, 2160p, display::Filter::Sharp, 3840, 2160)->Name("present/sharp/3840x2160");
BENCHMARK_CAPTURE(PresentFrame, nearest, display::Filter::Nearest, 1024, 768)->Name("present/nearest");
BENCHMARK_CAPTURE(SharpScale, avx2, display::SharpScaler::Vectors::Avx2)->Name("present/sharp_scale_avx2");
BENCHMARK_CAPTURE(SharpScale, sse2, display::SharpScaler::Vectors::Sse2)->Name("present/sharp_scale_sse2");
BENCHMARK_CAPTURE(SharpScale, plain, display::SharpScaler::Vectors::None)->Name("present/sharp_scale_plain");

}  // namespace
