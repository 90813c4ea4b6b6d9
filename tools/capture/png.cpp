// PNG files through libpng: 8-bit RGB, no alpha, each in place only once complete.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/files/pending_file.h"
#include "tools/capture/capture.h"

namespace capture {

namespace {

// libpng's errors end in a jump back to the writer, which gives the reason: the system's,
// saved here, when a write failed.
void NoteFailure(png_structp png, png_const_charp) {
  *static_cast<volatile int*>(png_get_error_ptr(png)) = errno;
  png_longjmp(png, 1);
}

// Writes the PNG into `file`; returns an empty string or what went wrong.
std::string WritePngInto(std::FILE* file, const std::string& path, const Image& image) {
  volatile int failure = 0;  // volatile: read after the jump
  errno = 0;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, const_cast<int*>(&failure), NoteFailure, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return "cannot write " + path + ": out of memory";
  }
  std::vector<png_byte> row(std::size_t(image.width) * 3);
  if (setjmp(png_jmpbuf(png))) {  // libpng reports its errors by jumping back here
    png_destroy_write_struct(&png, &info);
    return "cannot write " + path + ": " + (failure != 0 ? std::strerror(failure) : "the PNG library failed");
  }
  png_init_io(png, file);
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
  return "";
}

}  // namespace

std::string WritePng(const std::string& path, const Image& image) {
  try {
    files::PendingFile pending(path);
    std::FILE* file = std::fopen(pending.TemporaryPath().c_str(), "wb");
    if (file == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
    std::string problem = WritePngInto(file, path, image);
    if (std::fflush(file) != 0 && problem.empty())
      problem = "cannot write " + path + ": " + std::strerror(errno);
    if (std::fclose(file) != 0 && problem.empty())
      problem = "cannot write " + path + ": " + std::strerror(errno);
    if (!problem.empty()) return problem;
    pending.Commit();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace capture
