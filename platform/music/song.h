// What a loaded song is inside the layer, and the quiet decoder loading behind it.
#pragma once

#include <libopenmpt/libopenmpt.hpp>
#include <memory>

struct FMUSIC_MODULE {
  std::unique_ptr<openmpt::module> decoder;
  float gain = 1.0f;  // master volume as a factor; read by the audio callback
};

namespace music {

// The module in the file, or null for a missing or unreadable one; logs nothing.
std::unique_ptr<openmpt::module> LoadDecoder(const char* file);

}  // namespace music
