// A progress bar on standard error while a video is written: frames done, the rate and
// the time left. Drawn only when standard error is a terminal.
#pragma once

#include <chrono>
#include <cstdint>

namespace capture {

class ProgressBar {
 public:
  explicit ProgressBar(std::int64_t totalFrames);
  ~ProgressBar();  // clears the bar

  // Redraws at most ten times a second, and always for the last frame.
  void Done(std::int64_t frames);

 private:
  using Clock = std::chrono::steady_clock;
  std::int64_t total_;
  bool shown_;
  Clock::time_point start_;
  Clock::time_point lastDrawn_;
};

}  // namespace capture
