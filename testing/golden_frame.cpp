/*
 * Checks a frame against a stored PNG or a stored hash and turns a mismatch into a message. Both
 * comparisons return early with an empty string on a match; otherwise they go through OutputPath,
 * which makes the folder, before WritePng puts the frame there. A PNG holds three bytes a pixel
 * and a FrameImage one 32-bit value, so the top byte is dropped on writing and is zero after
 * reading.
 */
#include "testing/golden_frame.h"

#include <png.h>

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "display/frame_hash.h"

namespace test {

using display::CopyFrame;
using display::FrameImage;

bool WritePng(const std::string& path, const FrameImage& image) {
  std::vector<png_byte> rgb;
  // Red goes first: 0x00123456 becomes the bytes 12, 34, 56.
  for (std::uint32_t p : image.pixels)
    rgb.insert(rgb.end(), {png_byte(p >> 16), png_byte(p >> 8), png_byte(p)});
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

std::string OutputPath(const std::string& name) {
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  return std::string(TEST_OUTPUT_DIR) + "/" + name;
}

std::optional<FrameImage> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // At this point the format is still the file's own, so a grey, palette, alpha or 16-bit file is
  // refused here, not converted. The early return has to free libpng's read state itself, as
  // png_image_finish_read is not reached.
  if (png.format != PNG_FORMAT_RGB) {
    png_image_free(&png);
    return std::nullopt;
  }
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  FrameImage image{int(png.width), int(png.height), {}};
  image.pixels.reserve(rgb.size() / 3);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    image.pixels.push_back(std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
  }
  return image;
}

std::string CompareWithGoldenImage(const IDirectDrawSurface7& frame, const std::string& goldenPath,
                                   const std::string& name) {
  const FrameImage actual = CopyFrame(frame);
  const std::optional<FrameImage> golden = ReadPng(goldenPath);
  std::ostringstream message;
  if (!golden) {
    message << "cannot read the golden image " << goldenPath;
  } else if (golden->width != actual.width || golden->height != actual.height) {
    message << "the golden image is " << golden->width << " x " << golden->height << ", the frame "
            << actual.width << " x " << actual.height;
  } else {
    // The size check above keeps this index inside both images. In a frame 800 wide, index 1000 is
    // reported as (200, 1).
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
      if (actual.pixels[i] == golden->pixels[i]) continue;  // a stray top byte is a difference too
      message << "first differing pixel (" << i % actual.width << ", " << i / actual.width << "): 0x"
              << std::hex << actual.pixels[i] << ", golden 0x" << golden->pixels[i];
      break;
    }
  }
  // Nothing written to the message means that no difference was found.
  if (message.tellp() == 0) return {};

  const std::string stem = OutputPath(name);
  WritePng(stem + "-actual.png", actual);
  if (golden) WritePng(stem + "-expected.png", *golden);
  message << "; wrote " << stem << "-actual.png" << (golden ? " and -expected.png" : "");
  return message.str();
}

std::string CompareWithGoldenHash(const IDirectDrawSurface7& frame, std::uint64_t golden,
                                  const std::string& name) {
  const std::uint64_t hash = display::FrameHash(frame);
  if (hash == golden) return {};
  const std::string png = OutputPath(name + ".png");
  WritePng(png, CopyFrame(frame));
  std::ostringstream message;
  // setw holds for one value only and is given twice, while hex and the zero fill stay set: 0xab
  // prints as 00000000000000ab.
  message << std::hex << std::setfill('0') << "the frame hashes to " << std::setw(16) << hash << ", golden "
          << std::setw(16) << golden << "; the frame is in " << png;
  return message.str();
}

}  // namespace test
