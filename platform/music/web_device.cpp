// The audio device in a browser: a WebAudio context at the asked rate whose script node
// pulls each buffer from the mixer. The node's callback runs on the page's own thread,
// only while the program's loop has handed the page back to the browser, so no song is
// ever changed while it is being mixed and the lock has nothing to hold off.
#include <emscripten.h>

#include <vector>

#include "platform/music/audio_device.h"
#include "platform/music/state.h"

namespace music {

namespace {

std::vector<float>& Output() {
  static std::vector<float> output;
  return output;
}

}  // namespace

const int AudioFramesPerBuffer = 2048;

std::uint32_t OpenAudioDevice(int mixRate) {
  return EM_ASM_INT({ return Module.page.openAudio($0, $1); }, mixRate, AudioFramesPerBuffer) ? 1 : 0;
}

// The node asks for sound only once the loop hands the page back, after FSOUND_Init.
void StartAudioDevice(std::uint32_t) {}

void CloseAudioDevice(std::uint32_t) {
  EM_ASM({ Module.page.closeAudio(); });
}

void LockAudio() {}
void UnlockAudio() {}

// The page's audio callback cannot run while the program waits for it, so there is
// nothing to wait for: a fade still under way when the device closes is cut short.
void FinishStopFades() {}

}  // namespace music

// The page's audio node asks for each buffer here: `frames` stereo frames, interleaved.
extern "C" EMSCRIPTEN_KEEPALIVE float* MusicWebFill(int frames) {
  std::vector<float>& output = music::Output();
  output.assign(std::size_t(frames) * music::AudioChannels, 0.0f);
  if (music::State().device != 0) music::MixPlaying(output.data(), std::size_t(frames));
  return output.data();
}
