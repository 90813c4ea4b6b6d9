// The music layer's platform state: one record, reached through one accessor.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/win32/win32.h"

struct FMUSIC_MODULE;

namespace music {

struct MusicPlatform {
  bool headless = false;
  HWND window = nullptr;
  SDL_AudioDeviceID device = 0;  // 0 while no device is open
  int mixRate = 0;
  // Songs that are playing, and the mixer's work buffer: the audio callback reads both,
  // so they change only under the device's lock.
  std::vector<FMUSIC_MODULE*> playing;
  std::vector<float> scratch;
};

MusicPlatform& Platform();

// Runs change() with the audio callback held off, when a device is open.
template <typename Change>
void UnderAudioLock(Change change) {
  MusicPlatform& platform = Platform();
  if (platform.device == 0) {
    change();
    return;
  }
  SDL_LockAudioDevice(platform.device);
  change();
  SDL_UnlockAudioDevice(platform.device);
}

}  // namespace music
