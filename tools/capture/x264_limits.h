// How many threads and look-ahead frames x264 may have. It holds about that many frames
// at once, each several times the frame's own size: at 3840x2160, with its own choice of
// 1.5 threads a core (22 on 15 cores) and medium's look-ahead of 40, that came to 3.3 GB.
// Videos larger than 1920x1080 get limits that keep the frames held times their size
// where MaxThreads4K and MaxLookahead4K put it at 4K, never more than x264 would take
// itself; smaller ones are left to x264, as are the limits of a machine with few cores.
// At 4K on 15 cores, 12 threads and a look-ahead of 5 kept x264's own speed within 2 % in
// 1.4 GB; fewer threads cost a third of it, as x264 then gives its look-ahead one thread
// instead of two, and a longer look-ahead costs memory for no speed.
#pragma once

#include <string>

namespace capture {

constexpr int MaxThreads4K = 12;
constexpr int MaxLookahead4K = 5;

struct X264Limits {
  int threads = 0;     // 0: x264's own choice
  int lookahead = -1;  // -1: the preset's own
};

X264Limits X264LimitsFor(int width, int height, const std::string& preset);

}  // namespace capture
