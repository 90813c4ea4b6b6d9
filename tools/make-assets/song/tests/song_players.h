// The shipped song as two independent players play it: libopenmpt, the intro's own, at the
// intro's stereo separation, and libxmp, with its channels placed the same way.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace test {

struct OrderChange {
  double seconds;
  int order;
};

// Interleaved left and right, full scale 1.
using Stereo = std::vector<float>;

struct SongPlayer {
  const char* name;
  // Plays the song, looping, for `seconds` and notes every change of order position, to the
  // millisecond.
  std::vector<OrderChange> (*watchOrders)(const std::string& song, double seconds);
  // One pass at `rate` with only `channel` audible, or every channel for -1.
  Stereo (*playOnce)(const std::string& song, int rate, int channel);
};

extern const SongPlayer SongPlayers[2];

// GoogleTest names a player by its name.
inline void PrintTo(const SongPlayer& player, std::ostream* out) { *out << player.name; }

}  // namespace test
