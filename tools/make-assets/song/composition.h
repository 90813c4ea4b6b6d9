// The intro's song: "Quova", in A minor at 125 beats a minute, four bars a pattern.
#pragma once

#include <string>
#include <vector>

#include "tools/make-assets/song/mod_file.h"

namespace song {

// The format's own timing, which the song keeps: 6 ticks a row at 125 beats a minute, a
// row being a sixteenth note.
constexpr int Speed = 6;
constexpr int Tempo = 125;
constexpr double SecondsPerPattern = Rows * Speed * 2.5 / Tempo;

struct Composition {
  ModSong mod;
  std::vector<std::string> patternNames;  // one per pattern
};

Composition Compose();

}  // namespace song
