// Test and tool hooks of the music layer.
#pragma once

#include <optional>
#include <vector>

namespace music {

// From now on no SDL call is made: FSOUND_Init fails, so nothing ever plays. Songs still
// load.
void EnableHeadless();
bool IsHeadless();

// One pass of a song, decoded off-line (no device, no loop).
struct RenderedSong {
  int channels = 0;            // the module's own channel count
  double durationSeconds = 0;  // the decoder's estimate of one pass
  std::vector<float> stereo;   // interleaved left, right; full scale is 1
};

// Empty for a missing or unreadable file.
std::optional<RenderedSong> RenderSongOnce(const char* file, int rate);

}  // namespace music
