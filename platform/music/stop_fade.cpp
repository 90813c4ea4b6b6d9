/*
 * Runs a stopped song's fade: the stop sets a flag and a frame count, which the mixer's calls use
 * up until it drops the song at 0.
 */
#include "platform/music/stop_fade.h"

#include <algorithm>

#include "platform/music/song.h"
#include "platform/music/state.h"

namespace music {

bool AnyFading() {
  bool fading = false;
  UnderAudioLock([&fading] {
    const auto& playing = State().playing;
    fading = std::any_of(playing.begin(), playing.end(), [](FMUSIC_MODULE* song) { return song->stopping; });
  });
  return fading;
}

void StartStopFade(FMUSIC_MODULE* song, int mixRate) {
  // A repeated stop must not restart the fade, which would jump back up in level.
  if (song->stopping) return;
  song->stopping = true;
  song->fadeFramesLeft = std::size_t(std::max(mixRate / StopFadesPerSecond, 1));
}

std::size_t ApplyStopFade(FMUSIC_MODULE* song, float* stereo, std::size_t frames) {
  if (!song->stopping) return frames;
  // Must equal the count StartStopFade set: at 44100 Hz it is 441, so levels run from 441/442 to
  // 1/442.
  const std::size_t length = std::size_t(std::max(State().mixRate / StopFadesPerSecond, 1));
  const std::size_t sounding = std::min(frames, song->fadeFramesLeft);
  for (std::size_t i = 0; i < sounding; ++i) {
    // Falls by one step a frame, reaching 0 just after the last frame that sounds.
    const float level = float(song->fadeFramesLeft - i) / float(length + 1);
    stereo[2 * i] *= level;
    stereo[2 * i + 1] *= level;
  }
  song->fadeFramesLeft -= sounding;
  return sounding;
}

}  // namespace music
