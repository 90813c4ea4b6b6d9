// The audio device: opened by FSOUND_Init, fed by the callback below, closed by FSOUND_Close.
#include <SDL.h>

#include <algorithm>

#include "platform/music/music.h"
#include "platform/music/platform_state.h"
#include "platform/music/quiet_alsa.h"
#include "platform/music/song.h"
#include "platform/music/stop_fade.h"

namespace music {

namespace {

constexpr int Channels = 2;
constexpr Uint16 FramesPerBuffer = 1024;

// Runs on SDL's audio thread with the device lock held: sums every playing song, a work
// buffer at a time.
void MixPlaying(void* /*userdata*/, Uint8* stream, int bytes) {
  MusicPlatform& platform = Platform();
  auto* out = reinterpret_cast<float*>(stream);
  const std::size_t frames = std::size_t(bytes) / (Channels * sizeof(float));
  std::fill(out, out + frames * Channels, 0.0f);
  float* work = platform.scratch.data();
  const std::size_t workFrames = platform.scratch.size() / Channels;
  for (FMUSIC_MODULE* song : platform.playing) {
    for (std::size_t done = 0; done < frames;) {
      const std::size_t want = std::min(workFrames, frames - done);
      const std::size_t got = song->decoder->read_interleaved_stereo(platform.mixRate, want, work);
      const std::size_t sounding = ApplyStopFade(song, work, got);
      float* into = out + done * Channels;
      for (std::size_t i = 0; i < sounding * Channels; ++i) into[i] += work[i] * song->gain;
      if (sounding < want) break;  // a song that has ended or faded out leaves silence
      done += got;
    }
  }
  // A song whose fade is over has stopped.
  std::erase_if(platform.playing,
                [](FMUSIC_MODULE* song) { return song->stopping && song->fadeFramesLeft == 0; });
}

}  // namespace

}  // namespace music

using music::MusicPlatform;
using music::Platform;

signed char FSOUND_SetHWND(HWND window) {
  Platform().window = window;
  return TRUE;
}

signed char FSOUND_Init(int mixRate, int /*maxSoftwareChannels*/, unsigned int /*flags*/) {
  MusicPlatform& platform = Platform();
  if (platform.headless || mixRate <= 0) return FALSE;
  if (platform.device != 0) FSOUND_Close();
  music::QuietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return FALSE;

  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = mixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = music::Channels;
  wanted.samples = music::FramesPerBuffer;
  wanted.callback = music::MixPlaying;
  platform.mixRate = mixRate;
  platform.scratch.assign(std::size_t(music::FramesPerBuffer) * music::Channels, 0.0f);
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always
  // sees float stereo at mixRate.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return FALSE;
  }
  platform.device = device;
  SDL_PauseAudioDevice(device, 0);  // devices open paused
  return TRUE;
}

void FSOUND_Close() {
  MusicPlatform& platform = Platform();
  if (platform.device == 0) return;
  music::FinishStopFades();
  SDL_CloseAudioDevice(platform.device);  // returns once the callback has finished
  platform.device = 0;
  platform.playing.clear();
  platform.scratch.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
