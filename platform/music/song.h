// What a loaded song is inside the layer, and the quiet decoder loading behind it.
#pragma once

#include <cstddef>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>
#include <string>
#include <vector>

struct FMUSIC_MODULE {
  std::unique_ptr<openmpt::module> decoder;
  float gain = 1.0f;  // master volume as a factor; read by the audio callback
  // A stopped song fades to silence over its last frames instead of being cut, which
  // would click; set and counted down under the audio lock.
  bool stopping = false;
  std::size_t fadeFramesLeft = 0;
};

namespace music {

// Songs are a few hundred kilobytes; anything past this is not one the program plays.
constexpr std::size_t SongSizeLimit = std::size_t(64) << 20;

// The decoder's stereo separation, in its percent. Four-channel modules place their channels
// left, right, right, left, which the decoder's default of 100 plays 9.5 dB to a side; half of
// that keeps the parts apart without sending a drum or the bass to one ear.
constexpr int StereoSeparationPercent = 50;

struct LoadedDecoder {
  std::unique_ptr<openmpt::module> decoder;  // null when the file gave no song
  bool missing = false;                      // no file of that name
  std::string reason;                        // why there is no song, when there is none
};

// The module in a song file of at most SongSizeLimit bytes; logs nothing.
LoadedDecoder LoadDecoder(const char* file);

// The module in a song file's bytes, or null with the reason.
std::unique_ptr<openmpt::module> DecodeSong(const std::vector<unsigned char>& bytes, std::string* reason);

}  // namespace music
