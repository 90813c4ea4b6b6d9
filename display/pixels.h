// Single-pixel access to locked 32-bit memory: pixel (x, y) of 0x00RRGGBB lies at
// bits + y * pitch + 4 * x, pitch in bytes. Plain inline functions with no display object
// behind them, so that effect and renderer code can include them and nothing else;
// VornGFX's pixel members are these.
#pragma once

#include <cstdint>

namespace display {

constexpr std::uint32_t Pack(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
}

inline void GetPixel32(std::uint16_t x, std::uint16_t y, std::uint32_t* colour, const std::uint8_t* bits,
                       std::int32_t pitch) {
  *colour = *reinterpret_cast<const std::uint32_t*>(bits + y * pitch + 4 * x);
}

inline void PutPixel32(std::uint16_t x, std::uint16_t y, std::uint32_t colour, std::uint8_t* bits,
                       std::int32_t pitch) {
  *reinterpret_cast<std::uint32_t*>(bits + y * pitch + 4 * x) = colour;
}

inline void PutPixel32(std::uint16_t x, std::uint16_t y, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch) {
  PutPixel32(x, y, Pack(red, green, blue), bits, pitch);
}

// In the display's format, which is always 32-bit here.
inline void PutPixel(std::uint16_t x, std::uint16_t y, std::uint8_t red, std::uint8_t green,
                     std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch) {
  PutPixel32(x, y, Pack(red, green, blue), bits, pitch);
}

}  // namespace display
