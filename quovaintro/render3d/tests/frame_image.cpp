#include "quovaintro/render3d/tests/frame_image.h"

#include <png.h>

#include <sstream>

#include "tools/capture/capture.h"

namespace {

bool ReadPng(const std::string& path, capture::Image& image) {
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

std::string CompareWithGolden(const IDirectDrawSurface7& frame, const std::string& goldenPath,
                              const std::string& outputStem) {
  const capture::Image actual = capture::CopyFrame(frame);
  capture::Image golden;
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
      message << "first differing pixel (" << i % actual.width << ", " << i / actual.width << "): 0x"
              << std::hex << actual.pixels[i] << ", golden 0x" << golden.pixels[i];
      break;
    }
  }
  if (message.tellp() == 0) return {};

  capture::WritePng(outputStem + "-actual.png", actual);
  if (readable) capture::WritePng(outputStem + "-expected.png", golden);
  message << "; wrote " << outputStem << "-actual.png" << (readable ? " and -expected.png" : "");
  return message.str();
}
