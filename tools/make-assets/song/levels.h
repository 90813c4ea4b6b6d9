// Listening with numbers: the written song decoded as the intro's player decodes it, and
// its length and levels per section.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/make-assets/song/composition.h"

namespace song {

constexpr int CheckRate = 44100;

struct SectionLevels {
  std::string name;
  double startSeconds = 0;
  double peakDb = 0;  // dBFS
  double rmsDb = 0;   // dBFS
};

struct SongLevels {
  int channels = 0;
  double durationSeconds = 0;
  double peakDb = 0;
  double rmsDb = 0;
  std::vector<SectionLevels> sections;  // one per section of the composition
};

// Empty when the file does not decode.
std::optional<SongLevels> MeasureSong(const std::string& file, const Composition& composition);

std::string Describe(const SongLevels& levels);

}  // namespace song
