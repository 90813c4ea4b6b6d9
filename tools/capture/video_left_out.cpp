// capture video in a build configured without video export (QUOVA_VIDEO=OFF, no FFmpeg).
#include <cstdio>

#include "tools/capture/subcommands.h"

namespace capture {

int CaptureVideo(const std::vector<std::string>&) {
  std::fputs("quova-capture: this build has no video export (configured with QUOVA_VIDEO=OFF)\n", stderr);
  return 2;
}

}  // namespace capture
