#include "tools/make-assets/song/levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/music/headless.h"

namespace song {

namespace {

double Decibels(double level) { return 20.0 * std::log10(level); }

// Peak and RMS of the interleaved samples [begin, end), in dBFS.
void Measure(const std::vector<float>& stereo, std::size_t begin, std::size_t end, double& peakDb,
             double& rmsDb) {
  double peak = 0;
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) {
    peak = std::max(peak, double(std::abs(stereo[i])));
    sum += double(stereo[i]) * stereo[i];
  }
  peakDb = Decibels(peak);
  rmsDb = Decibels(std::sqrt(sum / double(std::max<std::size_t>(end - begin, 1))));
}

}  // namespace

std::optional<SongLevels> MeasureSong(const std::string& file, const Composition& composition) {
  const auto rendered = music::RenderSongOnce(file.c_str(), CheckRate);
  if (!rendered) return std::nullopt;
  const std::vector<float>& stereo = rendered->stereo;
  SongLevels levels;
  levels.channels = rendered->channels;
  levels.durationSeconds = rendered->durationSeconds;
  Measure(stereo, 0, stereo.size(), levels.peakDb, levels.rmsDb);
  const auto patternSamples = std::size_t(std::llround(SecondsPerPattern * CheckRate)) * 2;
  for (std::size_t i = 0; i < composition.mod.order.size(); ++i) {
    SectionLevels section;
    section.name = composition.patternNames[std::size_t(composition.mod.order[i])];
    section.startSeconds = double(i) * SecondsPerPattern;
    const std::size_t begin = std::min(i * patternSamples, stereo.size());
    const std::size_t end = std::min(begin + patternSamples, stereo.size());
    Measure(stereo, begin, end, section.peakDb, section.rmsDb);
    levels.sections.push_back(section);
  }
  return levels;
}

std::string Describe(const SongLevels& levels) {
  std::string text;
  char line[160];
  std::snprintf(line, sizeof line, "%d channels, %.2f s, peak %.2f dBFS, RMS %.2f dBFS\n", levels.channels,
                levels.durationSeconds, levels.peakDb, levels.rmsDb);
  text += line;
  for (const SectionLevels& section : levels.sections) {
    std::snprintf(line, sizeof line, "  %6.2f s  %-18s peak %6.2f dBFS  RMS %6.2f dBFS\n",
                  section.startSeconds, section.name.c_str(), section.peakDb, section.rmsDb);
    text += line;
  }
  return text;
}

}  // namespace song
