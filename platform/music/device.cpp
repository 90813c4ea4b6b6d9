// The audio device: opened by FSOUND_Init, fed by the callback below, closed by FSOUND_Close.
#include <SDL.h>

#include <cstdlib>

#include "platform/music/music.h"
#include "platform/music/quiet_alsa.h"
#include "platform/music/song.h"
#include "platform/music/state.h"
#include "platform/music/stop_fade.h"

namespace music {

namespace {

constexpr int Channels = 2;
constexpr Uint16 FramesPerBuffer = 1024;

// Runs on SDL's audio thread with the device lock held.
void FillStream(void* /*userdata*/, Uint8* stream, int bytes) {
  MixPlaying(reinterpret_cast<float*>(stream), std::size_t(bytes) / (Channels * sizeof(float)));
}

}  // namespace

void LockAudio() { SDL_LockAudioDevice(State().device); }
void UnlockAudio() { SDL_UnlockAudioDevice(State().device); }

void FinishStopFades() {
  if (State().device == 0) return;
  constexpr Uint32 LongestWaitMs = 250;  // many audio buffers
  const Uint32 start = SDL_GetTicks();
  while (AnyFading() && SDL_GetTicks() - start < LongestWaitMs) SDL_Delay(1);
}

}  // namespace music

using music::LayerState;
using music::State;

signed char FSOUND_Init(int mixRate, int /*maxSoftwareChannels*/, unsigned int /*flags*/) {
  if (!music::ReadyToOpenDevice(mixRate)) return FALSE;
  LayerState& state = State();
  music::QuietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return FALSE;

  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = mixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = music::Channels;
  wanted.samples = music::FramesPerBuffer;
  wanted.callback = music::FillStream;
  state.mixRate = mixRate;
  state.scratch.assign(std::size_t(music::FramesPerBuffer) * music::Channels, 0.0f);
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always
  // sees float stereo at mixRate.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // On failure the subsystem stays up until SDL_Quit: quitting it here waits for SDL's
  // device-watching thread to wake, a tenth of a second before the first frame.
  if (device == 0) return FALSE;
  state.device = device;
  // However the program ends, the mixing stops before anything it reads is destroyed.
  static const bool closesAtExit = (std::atexit(FSOUND_Close), true);
  (void)closesAtExit;
  SDL_PauseAudioDevice(device, 0);  // devices open paused
  return TRUE;
}

void FSOUND_Close() {
  LayerState& state = State();
  if (state.device == 0) return;
  music::FinishStopFades();
  SDL_CloseAudioDevice(state.device);  // returns once the callback has finished
  state.device = 0;
  state.playing.clear();
  state.scratch.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
