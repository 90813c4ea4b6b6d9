#include "platform/music/state.h"

#include "platform/music/headless.h"
#include "platform/music/music.h"

namespace music {

LayerState& State() {
  // Never destroyed: the audio thread reads it until the device is closed, and a program
  // can exit at any moment (a lost screen ends it from inside a drawing call).
  static LayerState& state = *new LayerState;
  return state;
}

void EnableHeadless() { State().headless = true; }

bool IsHeadless() { return State().headless; }

}  // namespace music

// The device's record, kept here for every audio device: the rate, the mixer's work buffer
// and the songs playing.
signed char FSOUND_Init(int mixRate, int /*maxSoftwareChannels*/, unsigned int /*flags*/) {
  music::LayerState& state = music::State();
  if (state.headless || mixRate <= 0) return FALSE;
  if (state.device != 0) FSOUND_Close();
  state.mixRate = mixRate;
  state.scratch.assign(std::size_t(music::AudioFramesPerBuffer) * music::AudioChannels, 0.0f);
  const std::uint32_t device = music::OpenAudioDevice(mixRate);
  if (device == 0) return FALSE;
  state.device = device;
  music::StartAudioDevice(device);
  return TRUE;
}

void FSOUND_Close() {
  music::LayerState& state = music::State();
  if (state.device == 0) return;
  music::FinishStopFades();
  music::CloseAudioDevice(state.device);
  state.device = 0;
  state.playing.clear();
  state.scratch.clear();
}

signed char FSOUND_SetHWND(HWND window) {
  music::State().window = window;
  return TRUE;
}
