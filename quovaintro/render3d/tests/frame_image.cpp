#include "quovaintro/render3d/tests/frame_image.h"

#include <png.h>

#include <cstddef>
#include <sstream>

namespace {

std::uint32_t PixelAt(const FrameView& frame, int x, int y) {
  const std::uint8_t* at = frame.bits + std::ptrdiff_t(y) * frame.pitch + 4 * x;
  return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

// An image read back from a PNG, as 0x00RRGGBB pixels.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

bool ReadPng(const std::string& path, Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
  image.width = int(png.width);
  image.height = int(png.height);
  image.pixels.assign(std::size_t(png.width) * png.height, 0);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return false;
  for (std::uint32_t& p : image.pixels) p &= 0x00ffffffu;
  return true;
}

}  // namespace

std::uint64_t FrameHash(const FrameView& frame) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint32_t p = PixelAt(frame, x, y);
      for (int byte = 0; byte < 4; ++byte) {
        hash ^= (p >> (8 * byte)) & 0xffu;
        hash *= 0x100000001b3ull;
      }
    }
  }
  return hash;
}

void WritePng(const std::string& path, const FrameView& frame) {
  std::vector<std::uint8_t> rgb(std::size_t(frame.width) * frame.height * 3);
  std::size_t i = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint32_t p = PixelAt(frame, x, y);
      rgb[i++] = std::uint8_t(p >> 16);
      rgb[i++] = std::uint8_t(p >> 8);
      rgb[i++] = std::uint8_t(p);
    }
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(frame.width);
  png.height = png_uint_32(frame.height);
  png.format = PNG_FORMAT_RGB;
  png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
}

std::string CompareWithGolden(const FrameView& frame, const std::string& goldenPath, const std::string& outputStem) {
  Image golden;
  const bool readable = ReadPng(goldenPath, golden);
  std::ostringstream message;
  if (!readable) {
    message << "cannot read the golden image " << goldenPath;
  } else if (golden.width != frame.width || golden.height != frame.height) {
    message << "the golden image is " << golden.width << " x " << golden.height << ", the frame " << frame.width
            << " x " << frame.height;
  } else {
    for (int y = 0; y < frame.height && message.tellp() == 0; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const std::uint32_t actual = PixelAt(frame, x, y);  // a stray top byte is a difference too
        const std::uint32_t expected = golden.pixels[std::size_t(y) * golden.width + x];
        if (actual != expected) {
          message << std::hex << "first differing pixel (" << std::dec << x << ", " << y << "): 0x" << std::hex
                  << actual << ", golden 0x" << expected;
          break;
        }
      }
    }
  }
  if (message.tellp() == 0) return {};

  WritePng(outputStem + "-actual.png", frame);
  if (readable) {
    WritePng(outputStem + "-expected.png",
             {reinterpret_cast<const std::uint8_t*>(golden.pixels.data()), golden.width * 4, golden.width, golden.height});
  }
  message << "; wrote " << outputStem << "-actual.png" << (readable ? " and -expected.png" : "");
  return message.str();
}
