#include "platform/music/state.h"

#include "platform/music/headless.h"
#include "platform/music/music.h"

namespace music {

LayerState& State() {
  // Never destroyed: the audio thread reads it until the device is closed, and a program
  // can exit at any moment (a lost screen ends it from inside a drawing call).
  static LayerState& state = *new LayerState;
  return state;
}

void EnableHeadless() { State().headless = true; }

bool IsHeadless() { return State().headless; }

bool ReadyToOpenDevice(int mixRate) {
  if (State().headless || mixRate <= 0) return false;
  if (State().device != 0) FSOUND_Close();
  return true;
}

}  // namespace music

signed char FSOUND_SetHWND(HWND window) {
  music::State().window = window;
  return TRUE;
}
