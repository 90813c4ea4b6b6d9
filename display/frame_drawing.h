// Drawing one frame onto a renderer's output, scaled as the settings say, ready for
// SDL_RenderPresent: the presenter's work for each Flip, apart from the window's.
#pragma once

#include "display/VornGFX.h"
#include "display/settings.h"

struct SDL_Renderer;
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
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;      // the frame, as it is
  SDL_Texture* enlargement_ = nullptr;  // the frame at a whole multiple of its size, for sharp scaling
  int enlargementFactor_ = 0;
};

}  // namespace display
