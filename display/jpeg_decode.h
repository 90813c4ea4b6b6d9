// Decoding a JPEG picture held in memory into a surface: the whole of LoadJPEG but the
// reading of the file and the stop on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "display/VornGFX.h"

namespace display {

// Decodes the picture into the unlocked surface, scaled to its size. Returns an empty
// string, or why the picture cannot be loaded (the surface may then hold anything).
std::string DecodeJpeg(const std::uint8_t* data, std::size_t size, IDirectDrawSurface7* surface);

}  // namespace display
