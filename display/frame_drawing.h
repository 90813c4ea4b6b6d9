// Drawing one frame onto a renderer's output, scaled as the settings say, ready for
// SDL_RenderPresent: the presenter's work for each Flip, apart from the window's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/VornGFX.h"
#include "display/band_threads.h"
#include "display/settings.h"
#include "display/sharp_scale.h"
#include "display/shown_frame.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace display {

class FrameDrawing {
 public:
  // Stops the program with a message when the renderer cannot hold a frame texture.
  FrameDrawing(SDL_Renderer* renderer, int frameWidth, int frameHeight);
  ~FrameDrawing();
  FrameDrawing(const FrameDrawing&) = delete;
  FrameDrawing& operator=(const FrameDrawing&) = delete;

  // Uploads the frame (one copy into the streaming texture) and draws it, with black bars.
  void Draw(const IDirectDrawSurface7& frame, const Settings& settings);

 private:
  // Sharp scaling on the CPU into the window's surface or an output-sized texture; false
  // when neither can be had.
  bool DrawSharpInMemory(const IDirectDrawSurface7& frame, int outputWidth, int outputHeight);
  // Scales into the kept output only what the frame's rows changed since the last present reach.
  void RedrawChanges(const IDirectDrawSurface7& frame, std::uint8_t* output, int pitch);
  // Scales the output rows of `runs`, with their bars or inside them, on helper threads too
  // when there are enough rows; `output` holds output row 0.
  void ScaleRuns(const IDirectDrawSurface7& frame, std::uint8_t* output, int pitch,
                 const std::vector<SharpScaler::Rows>& runs, bool withBars);

  SDL_Renderer* renderer_;
  bool software_ = false;               // SDL's software renderer
  SDL_Texture* texture_ = nullptr;      // the frame, as it is
  SDL_Texture* enlargement_ = nullptr;  // the frame at a whole multiple of its size, for sharp scaling
  int enlargementFactor_ = 0;
  std::optional<SharpScaler> sharp_;    // for the software renderer, at the output's size
  SDL_Texture* sharpOutput_ = nullptr;  // its result, where the window's surface will not take it
  int sharpWidth_ = 0, sharpHeight_ = 0;
  const SDL_Surface* barred_ = nullptr;     // the window's surface, when its bars are written
  ShownFrame shown_;                        // the frame in barred_, scaled
  std::optional<BandThreads> bandThreads_;  // made for the first redraw large enough
};

}  // namespace display
