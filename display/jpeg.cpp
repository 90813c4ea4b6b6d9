// JPEG pictures, decoded by TurboJPEG straight into a surface or scaled onto it.
#include <turbojpeg.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "display/VornGFX.h"
#include "display/scale.h"
#include "platform/win32/sdl_bridge.h"

namespace {

// Names the folder too: pictures are looked up from the working directory, which the
// person starting the program may not have in mind.
[[noreturn]] void StopLoading(const char* fileName, const std::string& reason) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(fileName, error).parent_path();
  win32::StopWithMessage(std::string("cannot load the picture \"") + fileName + "\" (looked in " +
                         folder.string() + "): " + reason);
}

std::vector<unsigned char> ReadFile(const char* fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) StopLoading(fileName, std::strerror(errno));
  std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) StopLoading(fileName, std::strerror(errno));
  return data;
}

struct DecoderDeleter {
  void operator()(void* decoder) const { tjDestroy(decoder); }
};

}  // namespace

void VornGFX::LoadJPEG(const char* fileName, IDirectDrawSurface7* surface) {
  assert(!surface->locked && "LoadJPEG: the surface is locked; UnLock it before loading a picture into it");
  std::vector<unsigned char> data = ReadFile(fileName);
  std::unique_ptr<void, DecoderDeleter> decoder(tjInitDecompress());
  if (!decoder) StopLoading(fileName, tjGetErrorStr2(nullptr));

  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  if (tjDecompressHeader3(decoder.get(), data.data(), data.size(), &width, &height, &subsampling,
                          &colourspace) != 0) {
    StopLoading(fileName, tjGetErrorStr2(decoder.get()));
  }

  // A picture of the surface's size is decoded in place; any other is decoded beside it
  // and scaled onto it.
  bool sameSize = width == surface->width && height == surface->height;
  std::vector<std::uint8_t> picture;
  std::uint8_t* pixels = surface->bits;
  std::int32_t pitch = surface->pitch;
  if (!sameSize) {
    picture.resize(std::size_t(width) * height * 4);
    pixels = picture.data();
    pitch = width * 4;
  }
  // A warning (a truncated file, for one) fails too: the picture would not be all there.
  if (tjDecompress2(decoder.get(), data.data(), data.size(), pixels, width, pitch, height, TJPF_BGRX, 0) !=
      0) {
    StopLoading(fileName, tjGetErrorStr2(decoder.get()));
  }
  if (!sameSize) {
    display::ScaleNearest({pixels, pitch, 0, 0, width, height},
                          {surface->bits, surface->pitch, 0, 0, surface->width, surface->height});
  }

  // BGRX leaves the fourth byte undefined; pixels here have a zero top byte.
  for (int y = 0; y < surface->height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(surface->bits + std::intptr_t(y) * surface->pitch);
    for (int x = 0; x < surface->width; ++x) row[x] &= 0x00FFFFFFu;
  }
}
