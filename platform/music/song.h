// What a loaded song is inside the layer, and the quiet decoder loading behind it.
#pragma once

#include <cstddef>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>

struct FMUSIC_MODULE {
  std::unique_ptr<openmpt::module> decoder;
  float gain = 1.0f;  // master volume as a factor; read by the audio callback
  // A stopped song fades to silence over its last frames instead of being cut, which
  // would click; set and counted down under the audio lock.
  bool stopping = false;
  std::size_t fadeFramesLeft = 0;
};

namespace music {

// The module in the file, or null for a missing or unreadable one; logs nothing.
std::unique_ptr<openmpt::module> LoadDecoder(const char* file);

}  // namespace music
