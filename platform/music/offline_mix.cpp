#include "platform/music/offline_mix.h"

#include <algorithm>

#include "platform/music/song.h"

namespace music {

namespace {

// The reads the audio device makes at its usual buffer size.
constexpr std::size_t BlockFrames = 1024;

}  // namespace

OfflineMix::OfflineMix(FMUSIC_MODULE* song, int rate)
    : song_(song), rate_(rate), block_(BlockFrames * 2), used_(BlockFrames) {}

void OfflineMix::Read(std::size_t frames, float* stereo) {
  if (song_ == nullptr) {
    std::fill(stereo, stereo + frames * 2, 0.0f);
    return;
  }
  while (frames > 0) {
    if (used_ == BlockFrames) {
      const std::size_t got = song_->decoder->read_interleaved_stereo(rate_, BlockFrames, block_.data());
      std::fill(block_.begin() + std::ptrdiff_t(got * 2), block_.end(), 0.0f);  // an ended song is silent
      used_ = 0;
    }
    const std::size_t take = std::min(frames, BlockFrames - used_);
    // As the device's mixer sums it onto silence.
    const float* from = block_.data() + used_ * 2;
    for (std::size_t i = 0; i < take * 2; ++i) stereo[i] = 0.0f + from[i] * song_->gain;
    stereo += take * 2;
    frames -= take;
    used_ += take;
  }
}

}  // namespace music
