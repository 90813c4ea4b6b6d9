// The display library: memory surfaces of 32-bit 0x00RRGGBB pixels, locking, single-pixel
// access, nearest-neighbour scaled copies, JPEG pictures and presenting the back buffer.
// Pixel (x, y) of a locked surface lies at bits + y * pitch + 4 * x; pitch is in bytes.
#pragma once

#include <cstdint>

#include "display/pixels.h"
#include "display/surface.h"
#include "platform/win32/win32.h"

class VornGFX {
 public:
  std::uint16_t ScreenX;  // display width
  std::uint16_t ScreenY;  // display height
  std::uint8_t Bpp;       // bits per pixel, always 32

  IDirectDrawSurface7* BackBuffer = nullptr;  // every frame is drawn here; Flip shows it

  std::uint8_t* BackBits = nullptr;  // set by Lock(BackBuffer)
  std::int32_t BackPitch = 0;
  std::uint8_t* SurfBits = nullptr;  // set by Lock of any other surface, the last one wins
  std::int32_t SurfPitch = 0;

  // width, height and depth of the display; fullScreen 1 asks for full screen, buffers 2
  // for double buffering. Takes the window that the program created last.
  VornGFX(std::uint16_t width, std::uint16_t height, std::uint8_t depth, int fullScreen, int buffers);
  ~VornGFX();
  VornGFX(const VornGFX&) = delete;
  VornGFX& operator=(const VornGFX&) = delete;

  int CreateSurface(std::uint16_t width, std::uint16_t height, IDirectDrawSurface7** surface);
  int ReleaseSurface(IDirectDrawSurface7* surface);

  // Decodes a JPEG file into the surface, scaling it to the surface's size. A missing or
  // undecodable file stops the program with a message naming it (exit status 1).
  void LoadJPEG(const char* fileName, IDirectDrawSurface7* surface);

  void ClearSurf(std::uint8_t red, std::uint8_t green, std::uint8_t blue, IDirectDrawSurface7* surface);
  void ClearSurf(std::uint32_t colour, IDirectDrawSurface7* surface);

  void Lock(IDirectDrawSurface7* surface);
  void UnLock(IDirectDrawSurface7* surface);

  static void GetPixel32(std::uint16_t x, std::uint16_t y, std::uint32_t* colour, const std::uint8_t* bits,
                         std::int32_t pitch) {
    display::GetPixel32(x, y, colour, bits, pitch);
  }
  static void PutPixel32(std::uint16_t x, std::uint16_t y, std::uint32_t colour, std::uint8_t* bits,
                         std::int32_t pitch) {
    display::PutPixel32(x, y, colour, bits, pitch);
  }
  static void PutPixel32(std::uint16_t x, std::uint16_t y, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch) {
    display::PutPixel32(x, y, red, green, blue, bits, pitch);
  }
  static void PutPixel(std::uint16_t x, std::uint16_t y, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue, std::uint8_t* bits, std::int32_t pitch) {
    display::PutPixel(x, y, red, green, blue, bits, pitch);
  }

  // Whole source onto whole destination, scaled by nearest neighbour.
  void Blt(IDirectDrawSurface7* destination, IDirectDrawSurface7* source);
  // Rectangles are (left, top, right, bottom), right and bottom exclusive.
  void Blt(RECT destinationRect, IDirectDrawSurface7* destination, RECT sourceRect,
           IDirectDrawSurface7* source);

  void Flip();

  std::uint32_t GetScreenX() { return ScreenX; }
  std::uint32_t GetScreenY() { return ScreenY; }
  std::uint32_t GetBpp() { return Bpp; }

 private:
  struct Presenter;
  Presenter* presenter_ = nullptr;  // null when headless
  int locksHeld_ = 0;
};
