// PNG files through libpng: 8-bit RGB, no alpha.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/capture/capture.h"

namespace capture {

std::string WritePng(const std::string& path, const Image& image) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return "cannot write " + path + ": " + std::strerror(errno);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return "cannot write " + path + ": out of memory";
  }
  std::vector<png_byte> row(std::size_t(image.width) * 3);
  if (setjmp(png_jmpbuf(png))) {  // libpng reports its errors by jumping back here
    png_destroy_write_struct(&png, &info);
    return "cannot write " + path + ": the PNG library failed";
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t pixel = image.pixels[std::size_t(y) * image.width + x];
      row[std::size_t(x) * 3 + 0] = png_byte(pixel >> 16);
      row[std::size_t(x) * 3 + 1] = png_byte(pixel >> 8);
      row[std::size_t(x) * 3 + 2] = png_byte(pixel);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) return "cannot write " + path + ": " + std::strerror(errno);
  return "";
}

}  // namespace capture
