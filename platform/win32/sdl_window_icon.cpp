#include "platform/win32/sdl_window_icon.h"

#include <SDL.h>
#include <png.h>

#include <vector>

namespace win32 {

void SetWindowIcon(SDL_Window* window, const ProgramIcon& icon) {
  if (icon.png == nullptr) return;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, icon.png, icon.size)) return;
  // Blue, green, red, alpha in memory: SDL's ARGB8888 on a little-endian machine.
  image.format = PNG_FORMAT_BGRA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), int(image.width), int(image.height), 32,
                                         int(PNG_IMAGE_ROW_STRIDE(image)), SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);  // the window system takes its own copy
  SDL_FreeSurface(surface);
}

}  // namespace win32
