// Encoding a canvas as the intro's JPEG pictures and as PNG previews, and writing files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/make-assets/pictures/canvas.h"

namespace pictures {

inline constexpr int JpegQuality = 92;

// Baseline JPEG through TurboJPEG, 4:4:4 (no chroma subsampling, which would smear the
// edges of coloured text). Throws std::runtime_error with TurboJPEG's reason on failure.
std::vector<std::uint8_t> EncodeJpeg(const Canvas& canvas);

// Decodes a JPEG file's bytes the way the intro loads its pictures. Throws
// std::runtime_error with TurboJPEG's reason when they do not decode.
Canvas DecodeJpeg(const std::vector<std::uint8_t>& jpeg);

// 8-bit RGB PNG, every pixel drawn as a zoom × zoom block (for looking at the pictures at
// the size the intro shows them).
std::vector<std::uint8_t> EncodePng(const Canvas& canvas, int zoom);

// Throws std::runtime_error naming the file when it cannot be written whole.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace pictures
