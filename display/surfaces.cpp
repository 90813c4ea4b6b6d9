// Surfaces: creating, releasing, clearing, locking.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>

#include "display/VornGFX.h"
#include "display/state.h"

namespace {

// Rows start on 64-byte boundaries, so a row of some widths is longer than its pixels:
// callers must step by the pitch.
constexpr std::int32_t RowAlignment = 64;

}  // namespace

int VornGFX::CreateSurface(std::uint16_t width, std::uint16_t height, IDirectDrawSurface7** surface) {
  auto* created = new IDirectDrawSurface7;
  created->width = width;
  created->height = height;
  created->pitch = (std::int32_t(width) * 4 + RowAlignment - 1) / RowAlignment * RowAlignment;
  std::size_t bytes = std::max<std::size_t>(std::size_t(created->pitch) * height, RowAlignment);
  created->bits = static_cast<std::uint8_t*>(::operator new[](bytes, std::align_val_t(RowAlignment)));
  std::memset(created->bits, 0, bytes);  // a new surface is black
  *surface = created;
  return 0;
}

int VornGFX::ReleaseSurface(IDirectDrawSurface7* surface) {
  if (surface == nullptr) return 0;
  assert(!surface->locked && "ReleaseSurface: the surface is still locked; UnLock it first");
  if (surface->locked) --locksHeld_;
  if (display::State().releaseObserver) display::State().releaseObserver(*surface);
  ::operator delete[](surface->bits, std::align_val_t(RowAlignment));
  delete surface;
  return 0;
}

void VornGFX::ClearSurf(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        IDirectDrawSurface7* surface) {
  ClearSurf(display::Pack(red, green, blue), surface);
}

void VornGFX::ClearSurf(std::uint32_t colour, IDirectDrawSurface7* surface) {
  assert(!surface->locked && "ClearSurf: the surface is locked; UnLock it before clearing it");
  if (colour == 0) {
    // Rows follow each other in one block, so black is one fill of it, padding and all.
    std::memset(surface->bits, 0, std::size_t(surface->pitch) * surface->height);
    return;
  }
  for (int y = 0; y < surface->height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(surface->bits + std::intptr_t(y) * surface->pitch);
    std::fill(row, row + surface->width, colour);
  }
}

void VornGFX::Lock(IDirectDrawSurface7* surface) {
  assert(!surface->locked && "Lock: the surface is locked already; UnLock it before locking it again");
  if (!surface->locked) ++locksHeld_;
  surface->locked = true;
  if (surface == BackBuffer) {
    BackBits = surface->bits;
    BackPitch = surface->pitch;
  } else {
    SurfBits = surface->bits;
    SurfPitch = surface->pitch;
  }
}

void VornGFX::UnLock(IDirectDrawSurface7* surface) {
  assert(surface->locked && "UnLock: the surface is not locked; every UnLock follows its own Lock");
  if (surface->locked) --locksHeld_;
  surface->locked = false;
}
