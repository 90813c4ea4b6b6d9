#include "display/frame_drawing.h"

#include <SDL.h>

#include <string>

#include "display/fit.h"
#include "platform/win32/sdl_bridge.h"

namespace display {

FrameDrawing::FrameDrawing(SDL_Renderer* renderer, int frameWidth, int frameHeight) : renderer_(renderer) {
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frameWidth,
                               frameHeight);
  if (texture_ == nullptr)
    win32::StopWithMessage(std::string("cannot make the frame texture: ") + SDL_GetError());
}

FrameDrawing::~FrameDrawing() {
  SDL_DestroyTexture(enlargement_);
  SDL_DestroyTexture(texture_);
}

void FrameDrawing::Draw(const IDirectDrawSurface7& frame, const Settings& settings) {
  SDL_UpdateTexture(texture_, nullptr, frame.bits, frame.pitch);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const ScalePlan plan =
      PlanScaling(frame.width, frame.height, outputWidth, outputHeight, settings.filter, settings.scale);

  SDL_Texture* source = texture_;
  if (plan.wholeFactor > 1) {
    if (enlargementFactor_ != plan.wholeFactor) {
      SDL_DestroyTexture(enlargement_);
      enlargement_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                       frame.width * plan.wholeFactor, frame.height * plan.wholeFactor);
      enlargementFactor_ = enlargement_ != nullptr ? plan.wholeFactor : 0;
      if (enlargement_ != nullptr) SDL_SetTextureScaleMode(enlargement_, SDL_ScaleModeLinear);
    }
    // Where the renderer cannot enlarge into a texture, linear scaling alone still fills the screen.
    if (enlargement_ != nullptr && SDL_SetRenderTarget(renderer_, enlargement_) == 0) {
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      source = enlargement_;
    }
  }
  if (source == texture_) {
    SDL_SetTextureScaleMode(texture_, plan.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  SDL_Rect destination{plan.place.x, plan.place.y, plan.place.width, plan.place.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, source, nullptr, &destination);
}

}  // namespace display
