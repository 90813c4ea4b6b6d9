// The song loader on any bytes: a song that loads is played for a moment, as the mixer
// would, looping; one that does not gives a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/music/song.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  std::string reason;
  std::unique_ptr<openmpt::module> decoder = music::DecodeSong(bytes, &reason);
  if (!decoder) {
    if (reason.empty()) std::abort();
    return 0;
  }
  decoder->set_repeat_count(-1);
  constexpr std::size_t Frames = 1024;
  static float stereo[Frames * 2];
  for (int block = 0; block < 4; ++block) decoder->read_interleaved_stereo(44100, Frames, stereo);
  return 0;
}
