// The surface record: memory of 32-bit 0x00RRGGBB pixels with its size and pitch. Apart
// from the display object, so that code which only reads or writes frames sees nothing else.
#pragma once

#include <cstdint>

// A surface of this library. New surfaces are black.
struct IDirectDrawSurface7 {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::int32_t pitch = 0;  // bytes per row
  std::uint8_t* bits = nullptr;
  bool locked = false;
};
