#include "display/frame_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>

#include "display/fit.h"
#include "display/row_bands.h"
#include "platform/win32/sdl_bridge.h"

namespace display {
namespace {

// A redraw is cut into bands of at least this many output rows, one for each thread, the
// calling one and at most two helpers: a smaller band saves less time than waking a thread
// costs, and more threads spend more of the machine than they save (the present already
// takes a few per cent of a frame's time).
constexpr int LeastBandRows = 256;
constexpr int MostBands = 3;

}  // namespace

FrameDrawing::FrameDrawing(SDL_Renderer* renderer, int frameWidth, int frameHeight) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frameWidth,
                               frameHeight);
  if (texture_ == nullptr)
    win32::StopWithMessage(std::string("cannot make the frame texture: ") + SDL_GetError());
}

FrameDrawing::~FrameDrawing() {
  SDL_DestroyTexture(sharpOutput_);
  SDL_DestroyTexture(enlargement_);
  SDL_DestroyTexture(texture_);
}

bool FrameDrawing::DrawSharpInMemory(const IDirectDrawSurface7& frame, int outputWidth, int outputHeight) {
  if (sharpWidth_ != outputWidth || sharpHeight_ != outputHeight) {
    SDL_DestroyTexture(sharpOutput_);
    sharpOutput_ = nullptr;
    sharp_.emplace(frame.width, frame.height, outputWidth, outputHeight);
    sharpWidth_ = outputWidth;
    sharpHeight_ = outputHeight;
    barred_ = nullptr;
  }
  // The software renderer shows the window's own surface, and with nothing queued for it
  // to draw, shows it as it is: the scaled frame goes straight into it, with no copy.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface != nullptr && surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->w == outputWidth &&
      surface->h == outputHeight && SDL_LockSurface(surface) == 0) {
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    // The surface keeps its pixels from one present to the next, so its bars need writing
    // only once, and of the frame only what its changed rows reach. A surface that SDL
    // makes anew (after a resize, even at the same address) starts without our mark.
    if (surface == barred_ && surface->userdata == this) {
      RedrawChanges(frame, pixels, surface->pitch);
    } else {
      ScaleRuns(frame, pixels, surface->pitch, {{0, outputHeight}}, true);
      shown_.Keep(frame.bits, frame.pitch, frame.width, frame.height);
      surface->userdata = this;
      barred_ = surface;
    }
    SDL_UnlockSurface(surface);
    return true;
  }
  barred_ = nullptr;
  if (sharpOutput_ == nullptr) {
    sharpOutput_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     outputWidth, outputHeight);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (sharpOutput_ == nullptr || SDL_LockTexture(sharpOutput_, nullptr, &pixels, &pitch) != 0) return false;
  ScaleRuns(frame, static_cast<std::uint8_t*>(pixels), pitch, {{0, outputHeight}}, true);
  SDL_UnlockTexture(sharpOutput_);
  SDL_RenderCopy(renderer_, sharpOutput_, nullptr, nullptr);
  return true;
}

// Output rows that the changes reach together, or touching, are scaled in one go. The runs
// come from the top down, so none reaches above where the one before began.
void FrameDrawing::RedrawChanges(const IDirectDrawSurface7& frame, std::uint8_t* output, int pitch) {
  std::vector<SharpScaler::Rows> runs;
  for (const RowRun& run : shown_.Changes(frame.bits, frame.pitch, frame.width, frame.height)) {
    const SharpScaler::Rows reached = sharp_->OutputRowsReached(run.first, run.last);
    if (reached.first == reached.end) continue;
    if (!runs.empty() && reached.first <= runs.back().end) {
      runs.back().end = std::max(runs.back().end, reached.end);
    } else {
      runs.push_back(reached);
    }
  }
  ScaleRuns(frame, output, pitch, runs, false);
}

void FrameDrawing::ScaleRuns(const IDirectDrawSurface7& frame, std::uint8_t* output, int pitch,
                             const std::vector<SharpScaler::Rows>& runs, bool withBars) {
  int bands = std::min(MostBands, RowCount(runs) / LeastBandRows);
  if (bands > 1 && !bandThreads_) {
    bandThreads_.emplace(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, MostBands - 1));
  }
  if (bandThreads_) bands = std::min(bands, bandThreads_->Helpers() + 1);
  const auto scaleBand = [&](int band) {
    for (const SharpScaler::Rows& rows : bands > 1 ? RowBand(runs, band, bands) : runs) {
      std::uint8_t* at = output + std::intptr_t(rows.first) * pitch;
      if (withBars) {
        sharp_->ScaleRows(frame.bits, frame.pitch, at, pitch, rows.first, rows.end - rows.first);
      } else {
        sharp_->ScaleInsideRows(frame.bits, frame.pitch, at, pitch, rows.first, rows.end - rows.first);
      }
    }
  };
  if (bands > 1) {
    bandThreads_->Run(bands, scaleBand);
  } else {
    scaleBand(0);
  }
}

void FrameDrawing::Draw(const IDirectDrawSurface7& frame, const Settings& settings) {
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const ScalePlan plan =
      PlanScaling(frame.width, frame.height, outputWidth, outputHeight, settings.filter, settings.scale);
  // The software renderer's own enlarging and filtering cost twice the sharp scaler's and
  // sample off the pixels' centres: there the frame is scaled sharp in memory, straight
  // into the window's surface (or a streaming texture of the output's size), bars and all.
  if (software_ && plan.wholeFactor > 1 && settings.scale == Scale::Fit &&
      DrawSharpInMemory(frame, outputWidth, outputHeight)) {
    return;
  }
  barred_ = nullptr;  // the renderer draws over the whole output

  SDL_UpdateTexture(texture_, nullptr, frame.bits, frame.pitch);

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
