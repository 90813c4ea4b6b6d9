// The music layer's own state: one struct behind one accessor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/music/audio_device.h"
#include "platform/win32/win32.h"

struct FMUSIC_MODULE;

namespace music {

struct LayerState {
  bool headless = false;
  HWND window = nullptr;
  std::uint32_t device = 0;  // 0 while no device is open
  int mixRate = 0;
  // Songs that are playing, and the mixer's work buffer: the audio device reads both,
  // so they change only under its lock.
  std::vector<FMUSIC_MODULE*> playing;
  std::vector<float> scratch;
};

LayerState& State();

// Sums every playing song into `out`, `frames` stereo frames of float samples, a work
// buffer at a time. Called by the audio device, whose lock is then held.
void MixPlaying(float* out, std::size_t frames);

// Runs change() with the audio callback held off, when a device is open.
template <typename Change>
void UnderAudioLock(Change change) {
  LayerState& state = State();
  if (state.device == 0) {
    change();
    return;
  }
  LockAudio();
  change();
  UnlockAudio();
}

}  // namespace music
