// A loaded song mixed off-line, with no device: the samples the audio device would play
// from the song's current position on, looping, at its master volume. The decoder's output
// depends slightly on how its reads are split, so it is always read in the same fixed
// blocks; any split of the calls below then yields the same samples.
#pragma once

#include <cstddef>
#include <vector>

struct FMUSIC_MODULE;

namespace music {

class OfflineMix {
 public:
  // The song stays the caller's and must outlive the mix; reading advances it. A null
  // song mixes silence.
  OfflineMix(FMUSIC_MODULE* song, int rate);

  // The next `frames` stereo frames, interleaved left and right, full scale 1.
  void Read(std::size_t frames, float* stereo);

 private:
  FMUSIC_MODULE* song_;
  int rate_;
  std::vector<float> block_;
  std::size_t used_;  // frames of block_ already handed out
};

}  // namespace music
