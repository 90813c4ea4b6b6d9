#include "display/renderer_choice.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace display {
namespace {

constexpr unsigned GlRendererName = 0x1F01;  // GL_RENDERER

// What glGetString(GL_RENDERER) says of the OpenGL context that the renderer just made
// current, or null when the renderer does not draw with OpenGL.
const char* GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  return getString != nullptr ? reinterpret_cast<const char*>(getString(GlRendererName)) : nullptr;
}

// A graphics device the kernel offers for rendering (Linux's DRM render nodes).
bool HasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace

bool IsSoftwareRasteriser(const char* glRenderer) {
  if (glRenderer == nullptr) return false;
  const std::string name = glRenderer;
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (name.find(software) != std::string::npos) return true;
  }
  return false;
}

SDL_Renderer* CreateCheapestRenderer(SDL_Window* window, bool vsync) {
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // A driver the user names with SDL_RENDER_DRIVER is the user's choice.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) {
    // Without a render node there is no graphics hardware to find, and trying the OpenGL
    // renderer would only load a software rasteriser (a tenth of a second and 40 MB).
    if (HasRenderNode()) {
      if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) {
        if (!IsSoftwareRasteriser(GlRendererOf(accelerated))) return accelerated;
        SDL_DestroyRenderer(accelerated);
      }
    }
    // The software renderer draws into the window's surface; left to itself, SDL would
    // show that surface through an OpenGL texture, the very cost avoided here.
    if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr)
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync))
      return software;
  }
  return SDL_CreateRenderer(window, -1, sync);
}

}  // namespace display
