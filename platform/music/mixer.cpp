/*
 * Sums the playing songs into the device's buffer: each is decoded piecewise into the shared work
 * buffer, faded if stopping, scaled by its gain and added.
 */
#include <algorithm>

#include "platform/music/song.h"
#include "platform/music/state.h"
#include "platform/music/stop_fade.h"

namespace music {

void MixPlaying(float* out, std::size_t frames) {
  constexpr std::size_t Channels = 2;
  LayerState& state = State();
  std::fill(out, out + frames * Channels, 0.0f);
  float* work = state.scratch.data();
  // Must not be 0, or the loop below would never advance; FSOUND_Init sizes the buffer before it
  // opens the device.
  const std::size_t workFrames = state.scratch.size() / Channels;
  for (FMUSIC_MODULE* song : state.playing) {
    for (std::size_t done = 0; done < frames;) {
      const std::size_t want = std::min(workFrames, frames - done);
      const std::size_t got = song->decoder->read_interleaved_stereo(state.mixRate, want, work);
      const std::size_t sounding = ApplyStopFade(song, work, got);
      float* into = out + done * Channels;
      for (std::size_t i = 0; i < sounding * Channels; ++i) into[i] += work[i] * song->gain;
      if (sounding < want) break;  // a song that has ended or faded out leaves silence
      // Here got equals want, since sounding never exceeds got.
      done += got;
    }
  }
  // A song whose fade is over has stopped.
  std::erase_if(state.playing,
                [](FMUSIC_MODULE* song) { return song->stopping && song->fadeFramesLeft == 0; });
}

}  // namespace music
