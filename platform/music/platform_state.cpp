#include "platform/music/platform_state.h"

#include "platform/music/headless.h"
#include "platform/music/music.h"

namespace music {

MusicPlatform& Platform() {
  static MusicPlatform platform;
  return platform;
}

void EnableHeadless() { Platform().headless = true; }

bool IsHeadless() { return Platform().headless; }

}  // namespace music

signed char FSOUND_SetHWND(HWND window) {
  music::Platform().window = window;
  return TRUE;
}
