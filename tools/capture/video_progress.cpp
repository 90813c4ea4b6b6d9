/*
 * Redraws one terminal line in place: an update returns to the line's start, writes over it and
 * erases what a longer earlier line left. Whether to draw is decided once, at construction, and
 * the rate is the average since then.
 */
#include "tools/capture/video_progress.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace capture {

namespace {

constexpr int BarWidth = 30;

}  // namespace

ProgressBar::ProgressBar(std::int64_t totalFrames)
    : total_(totalFrames), shown_(isatty(STDERR_FILENO) == 1), start_(Clock::now()), lastDrawn_() {}

ProgressBar::~ProgressBar() {
  if (shown_) std::fprintf(stderr, "\r\033[K");
}

void ProgressBar::Done(std::int64_t frames) {
  if (!shown_) return;
  const Clock::time_point now = Clock::now();
  if (frames < total_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
  lastDrawn_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? double(frames) / seconds : 0;
  const int left = rate > 0 ? int(double(total_ - frames) / rate + 0.5) : 0;
  // Needs total_ above 0 and frames no greater than total_, or the count of dashes would go
  // negative. With 300 of 1200 frames after 10 s, 7 of the 30 places are filled, at 30 fps with
  // 0:30 left.
  const int filled = int(BarWidth * frames / total_);
  const std::string bar =
      std::string(std::size_t(filled), '#') + std::string(std::size_t(BarWidth - filled), '-');
  std::fprintf(stderr, "\r[%s] %lld/%lld frames  %.1f fps  %d:%02d left\033[K", bar.c_str(),
               (long long)frames, (long long)total_, rate, left / 60, left % 60);
  std::fflush(stderr);
}

}  // namespace capture
