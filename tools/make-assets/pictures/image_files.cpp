/*
 * Turns a canvas into packed 8-bit RGB rows, which TurboJPEG or libpng encodes into a byte vector
 * that WriteFile can store. DecodeJpeg goes the other way, so that a picture can be looked at with
 * its compression losses. Failures of the libraries and of file output are thrown as
 * std::runtime_error.
 */
#include "tools/make-assets/pictures/image_files.h"

#include <png.h>
#include <turbojpeg.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace pictures {

std::vector<std::uint8_t> EncodeJpeg(const Canvas& canvas) {
  // A tjhandle is a void pointer, so this unique_ptr releases it through tjDestroy on return and
  // on throw alike.
  const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
  if (!encoder) throw std::runtime_error(std::string("TurboJPEG: ") + tjGetErrorStr());
  std::vector<std::uint8_t> rgb = canvas.ToRgb8();
  // Null with size 0 makes tjCompress2 allocate the buffer itself, which then has to be released
  // with tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // Flags 0: baseline (not progressive), accurate integer DCT.
  if (tjCompress2(encoder.get(), rgb.data(), canvas.Width(), 0, canvas.Height(), TJPF_RGB, &jpeg, &size,
                  TJSAMP_444, JpegQuality, 0) != 0) {
    const std::string reason = tjGetErrorStr2(encoder.get());
    tjFree(jpeg);
    throw std::runtime_error("TurboJPEG: " + reason);
  }
  std::vector<std::uint8_t> bytes(jpeg, jpeg + size);
  tjFree(jpeg);
  return bytes;
}

Canvas DecodeJpeg(const std::vector<std::uint8_t>& jpeg) {
  const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
  if (!decoder) throw std::runtime_error(std::string("TurboJPEG: ") + tjGetErrorStr());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  std::vector<std::uint8_t> rgb;
  // The header supplies the size for the pixel buffer. If this call or the decoding fails, control
  // falls through to the one throw at the end.
  if (tjDecompressHeader3(decoder.get(), jpeg.data(), jpeg.size(), &width, &height, &subsampling,
                          &colourspace) == 0) {
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    // Pitch 0 means rows of width * 3 bytes without padding, the layout that the index below
    // relies on.
    if (tjDecompress2(decoder.get(), jpeg.data(), jpeg.size(), rgb.data(), width, 0, height, TJPF_RGB, 0) ==
        0) {
      Canvas canvas(width, height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
          canvas.At(x, y) = {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0};
        }
      }
      return canvas;
    }
  }
  throw std::runtime_error(std::string("TurboJPEG: ") + tjGetErrorStr2(decoder.get()));
}

std::vector<std::uint8_t> EncodePng(const Canvas& canvas, int zoom) {
  const int width = canvas.Width() * zoom;
  const int height = canvas.Height() * zoom;
  const std::vector<std::uint8_t> rgb = canvas.ToRgb8();
  std::vector<std::uint8_t> zoomed(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer division picks the source pixel: at zoom 2, output columns 6 and 7 both read
      // column 3.
      const std::size_t source = (static_cast<std::size_t>(y / zoom) * canvas.Width() + x / zoom) * 3;
      std::memcpy(&zoomed[(static_cast<std::size_t>(y) * width + x) * 3], &rgb[source], 3);
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // Without a buffer this call only works out the size needed; the second one writes the file into
  // memory.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, zoomed.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, zoomed.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  // The second call sets size to the bytes it wrote, so the vector is cut to match.
  bytes.resize(size);
  return bytes;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  // Flushing brings out an error, such as a full disk, that buffering could hold back until
  // fclose, whose result the unique_ptr discards.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  }
}

}  // namespace pictures
