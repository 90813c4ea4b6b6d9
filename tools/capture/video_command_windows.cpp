// capture video in the Windows build, which is made without FFmpeg: it says so and where
// videos are made instead.
#include <cstdio>

#include "tools/capture/subcommands.h"

namespace capture {

int CaptureVideo(const std::vector<std::string>& /*arguments*/) {
  std::fputs("capture: the Windows build makes no videos; use capture video of the Linux build\n", stderr);
  return 2;
}

}  // namespace capture
