// JPEG pictures, decoded by TurboJPEG straight into a surface or scaled onto it.
#include <turbojpeg.h>

#include <cassert>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "display/VornGFX.h"
#include "display/jpeg_decode.h"
#include "display/jpeg_stream.h"
#include "display/scale.h"
#include "platform/files/read_file.h"
#include "platform/win32/sdl_bridge.h"

namespace {

// Far more than a JPEG of the largest picture loaded takes.
constexpr std::size_t PictureFileLimit = std::size_t(256) << 20;

// Names the folder too: pictures are looked up from the working directory, which the
// person starting the program may not have in mind.
[[noreturn]] void StopLoading(const char* fileName, const std::string& reason) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(fileName, error).parent_path();
  win32::StopWithMessage(std::string("cannot load the picture \"") + fileName + "\" (looked in " +
                         folder.string() + "): " + reason);
}

struct DecoderDeleter {
  void operator()(void* decoder) const { tjDestroy(decoder); }
};

// What the file's bytes show before the decoder sees them, or empty.
std::string StreamProblem(const std::uint8_t* data, std::size_t size) {
  switch (display::ReadJpegMarkers(data, size)) {
    case display::JpegStream::Empty:
      return "empty file";
    case display::JpegStream::NotJpeg:
      return "not a JPEG picture";
    case display::JpegStream::Truncated:
      return "truncated";
    case display::JpegStream::Whole:
    case display::JpegStream::Irregular:
      return "";
  }
  return "";
}

}  // namespace

namespace display {

std::string DecodeJpeg(const std::uint8_t* data, std::size_t size, IDirectDrawSurface7* surface) {
  if (std::string problem = StreamProblem(data, size); !problem.empty()) return problem;
  std::unique_ptr<void, DecoderDeleter> decoder(tjInitDecompress());
  if (!decoder) return tjGetErrorStr2(nullptr);

  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colourspace) != 0)
    return tjGetErrorStr2(decoder.get());
  // The header call also succeeds on a stream of tables only, leaving the size unset.
  if (std::string problem = PictureSizeProblem(width, height); !problem.empty()) return problem;

  // A picture of the surface's size is decoded in place; any other is decoded beside it
  // and scaled onto it.
  bool sameSize = width == surface->width && height == surface->height;
  std::vector<std::uint8_t> picture;
  std::uint8_t* pixels = surface->bits;
  std::int32_t pitch = surface->pitch;
  if (!sameSize) {
    try {
      picture.resize(std::size_t(width) * height * 4);
    } catch (const std::bad_alloc&) {
      return "out of memory for " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    }
    pixels = picture.data();
    pitch = width * 4;
  }
  // A warning (damaged coded data, for one) fails too: the picture would not be all there.
  if (tjDecompress2(decoder.get(), data, size, pixels, width, pitch, height, TJPF_BGRX, 0) != 0)
    return tjGetErrorStr2(decoder.get());
  if (!sameSize) {
    ScaleNearest({pixels, pitch, 0, 0, width, height},
                 {surface->bits, surface->pitch, 0, 0, surface->width, surface->height});
  }

  // BGRX leaves the fourth byte undefined; pixels here have a zero top byte.
  for (int y = 0; y < surface->height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(surface->bits + std::intptr_t(y) * surface->pitch);
    for (int x = 0; x < surface->width; ++x) row[x] &= 0x00FFFFFFu;
  }
  return "";
}

}  // namespace display

void VornGFX::LoadJPEG(const char* fileName, IDirectDrawSurface7* surface) {
  assert(!surface->locked && "LoadJPEG: the surface is locked; UnLock it before loading a picture into it");
  files::FileContents file = files::ReadRegularFile(fileName, PictureFileLimit);
  std::string problem = file.reason;
  if (problem.empty()) problem = display::DecodeJpeg(file.bytes.data(), file.bytes.size(), surface);
  if (!problem.empty()) StopLoading(fileName, problem);
}
