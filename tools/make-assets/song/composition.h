// The intro's song, "Quova": written against the intro's timeline (timeline.h), in A minor
// at 120 beats a minute, with a section for every phase of the pictures.
#pragma once

#include <string>
#include <vector>

#include "tools/make-assets/song/mod_file.h"
#include "tools/make-assets/song/timeline.h"

namespace song {

struct SectionStart {
  std::string name;
  int row = 0;    // from the song's start
  int order = 0;  // its first order position
};

struct Composition {
  ModSong mod;
  std::vector<SectionStart> sections;  // in playing order
};

// Throws std::logic_error if the score does not meet the timeline's cues.
Composition Compose();

}  // namespace song
