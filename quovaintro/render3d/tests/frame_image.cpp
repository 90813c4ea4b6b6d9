/*
 * Compares a rendered frame with a PNG. The frame and the golden are both brought into the same
 * packed pixel layout, then checked for readability, size and pixels in that order, and the first
 * problem found becomes the message. The images are written only when there is a message.
 */
#include "quovaintro/render3d/tests/frame_image.h"

#include <png.h>

#include <cstdint>
#include <sstream>
#include <vector>

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows packed top first
};

Image CopyFrame(const IDirectDrawSurface7& frame) {
  Image image{frame.width, frame.height, {}};
  for (int y = 0; y < frame.height; ++y) {
    // The pitch counts bytes and may be larger than the row's pixels need, so rows are copied one
    // at a time and any padding is left behind.
    const auto* row = reinterpret_cast<const std::uint32_t*>(frame.bits + std::intptr_t(y) * frame.pitch);
    image.pixels.insert(image.pixels.end(), row, row + frame.width);
  }
  return image;
}

// Returns false when the file cannot be opened or decoded; the image may then already have its
// size set.
bool ReadPng(const std::string& path, Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
  image.width = int(png.width);
  image.height = int(png.height);
  // libpng writes into memory the caller provides, so the buffer gets its full size first. The row
  // stride of 0 below asks for tightly packed rows.
  image.pixels.assign(std::size_t(png.width) * png.height, 0);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return false;
  // Drops the alpha byte, which is 0xff for opaque pixels, to match frame pixels whose top byte is
  // 0.
  for (std::uint32_t& p : image.pixels) p &= 0x00ffffffu;
  return true;
}

// 8-bit RGB.
void WritePng(const std::string& path, const Image& image) {
  std::vector<png_byte> rgb;
  // The top byte is not written, so a difference in that byte alone shows in the message but not
  // in the pictures.
  for (std::uint32_t p : image.pixels)
    rgb.insert(rgb.end(), {png_byte(p >> 16), png_byte(p >> 8), png_byte(p)});
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGB;
  png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
}

}  // namespace

std::string CompareWithGolden(const IDirectDrawSurface7& frame, const std::string& goldenPath,
                              const std::string& outputStem) {
  const Image actual = CopyFrame(frame);
  Image golden;
  const bool readable = ReadPng(goldenPath, golden);
  std::ostringstream message;
  if (!readable) {
    message << "cannot read the golden image " << goldenPath;
  } else if (golden.width != actual.width || golden.height != actual.height) {
    message << "the golden image is " << golden.width << " x " << golden.height << ", the frame "
            << actual.width << " x " << actual.height;
  } else {
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
      if (actual.pixels[i] == golden.pixels[i]) continue;  // a stray top byte is a difference too
      // The coordinates go out before the switch to hexadecimal, which stays on for the stream. In
      // a frame 800 wide, index 1605 is pixel (5, 2).
      message << "first differing pixel (" << i % actual.width << ", " << i / actual.width << "): 0x"
              << std::hex << actual.pixels[i] << ", golden 0x" << golden.pixels[i];
      break;
    }
  }
  // Nothing was written to the message, so the images match.
  if (message.tellp() == 0) return {};

  WritePng(outputStem + "-actual.png", actual);
  if (readable) WritePng(outputStem + "-expected.png", golden);
  message << "; wrote " << outputStem << "-actual.png" << (readable ? " and -expected.png" : "");
  return message.str();
}
