// The audio device over SDL's audio, which calls FillStream on a thread of its own.
#include <SDL.h>

#include <cstdlib>

#include "platform/music/audio_device.h"
#include "platform/music/music.h"
#include "platform/music/quiet_alsa.h"
#include "platform/music/state.h"
#include "platform/music/stop_fade.h"

namespace music {

namespace {

// Runs on SDL's audio thread with the device lock held.
void FillStream(void* /*userdata*/, Uint8* stream, int bytes) {
  MixPlaying(reinterpret_cast<float*>(stream), std::size_t(bytes) / (AudioChannels * sizeof(float)));
}

}  // namespace

const int AudioFramesPerBuffer = 1024;

std::uint32_t OpenAudioDevice(int mixRate) {
  QuietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = mixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioChannels;
  wanted.samples = Uint16(AudioFramesPerBuffer);
  wanted.callback = FillStream;
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always
  // sees float stereo at mixRate.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // On failure the subsystem stays up until SDL_Quit: quitting it here waits for SDL's
  // device-watching thread to wake, a tenth of a second before the first frame.
  if (device == 0) return 0;
  // However the program ends, the mixing stops before anything it reads is destroyed.
  static const bool closesAtExit = (std::atexit(FSOUND_Close), true);
  (void)closesAtExit;
  return device;
}

void StartAudioDevice(std::uint32_t device) { SDL_PauseAudioDevice(device, 0); }  // devices open paused

void CloseAudioDevice(std::uint32_t device) {
  SDL_CloseAudioDevice(device);  // returns once the callback has finished
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void LockAudio() { SDL_LockAudioDevice(State().device); }
void UnlockAudio() { SDL_UnlockAudioDevice(State().device); }

void FinishStopFades() {
  if (State().device == 0) return;
  constexpr Uint32 LongestWaitMs = 250;  // many audio buffers
  const Uint32 start = SDL_GetTicks();
  while (AnyFading() && SDL_GetTicks() - start < LongestWaitMs) SDL_Delay(1);
}

}  // namespace music
