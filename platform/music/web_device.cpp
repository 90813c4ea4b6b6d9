// The audio device in a browser: a WebAudio context at the asked rate whose script node
// pulls each buffer from the mixer. The node's callback runs on the page's own thread,
// only while the program's loop has handed the page back to the browser, so no song is
// ever changed while it is being mixed and the lock has nothing to hold off.
#include <emscripten.h>

#include <vector>

#include "platform/music/music.h"
#include "platform/music/state.h"
#include "platform/music/stop_fade.h"

namespace music {

namespace {

constexpr int Channels = 2;
constexpr int FramesPerBuffer = 2048;

std::vector<float>& Output() {
  static std::vector<float> output;
  return output;
}

}  // namespace

void LockAudio() {}
void UnlockAudio() {}

// The page's audio callback cannot run while the program waits for it, so there is
// nothing to wait for: a fade still under way when the device closes is cut short.
void FinishStopFades() {}

}  // namespace music

// The page's audio node asks for each buffer here: `frames` stereo frames, interleaved.
extern "C" EMSCRIPTEN_KEEPALIVE float* MusicWebFill(int frames) {
  std::vector<float>& output = music::Output();
  output.assign(std::size_t(frames) * music::Channels, 0.0f);
  if (music::State().device != 0) music::MixPlaying(output.data(), std::size_t(frames));
  return output.data();
}

using music::LayerState;
using music::State;

signed char FSOUND_Init(int mixRate, int /*maxSoftwareChannels*/, unsigned int /*flags*/) {
  if (!music::ReadyToOpenDevice(mixRate)) return FALSE;
  LayerState& state = State();
  if (!EM_ASM_INT({ return Module.page.openAudio($0, $1); }, mixRate, music::FramesPerBuffer)) return FALSE;
  state.mixRate = mixRate;
  state.scratch.assign(std::size_t(music::FramesPerBuffer) * music::Channels, 0.0f);
  state.device = 1;
  return TRUE;
}

void FSOUND_Close() {
  LayerState& state = State();
  if (state.device == 0) return;
  EM_ASM({ Module.page.closeAudio(); });
  state.device = 0;
  state.playing.clear();
  state.scratch.clear();
}
