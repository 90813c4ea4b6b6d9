#include "platform/music/platform_state.h"

#include "platform/music/headless.h"
#include "platform/music/music.h"

namespace music {

MusicPlatform& Platform() {
  // Never destroyed: the audio thread reads it until the device is closed, and a program
  // can exit at any moment (a lost screen ends it from inside a drawing call).
  static MusicPlatform& platform = *new MusicPlatform;
  return platform;
}

void EnableHeadless() { Platform().headless = true; }

bool IsHeadless() { return Platform().headless; }

bool ReadyToOpenDevice(int mixRate) {
  if (Platform().headless || mixRate <= 0) return false;
  if (Platform().device != 0) FSOUND_Close();
  return true;
}

}  // namespace music

signed char FSOUND_SetHWND(HWND window) {
  music::Platform().window = window;
  return TRUE;
}
