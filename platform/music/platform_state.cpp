#include "platform/music/platform_state.h"

#include "platform/music/headless.h"

namespace music {

MusicPlatform& Platform() {
  static MusicPlatform platform;
  return platform;
}

void EnableHeadless() { Platform().headless = true; }

bool IsHeadless() { return Platform().headless; }

}  // namespace music
