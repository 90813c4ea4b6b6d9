/*
 * Renders the written song once and turns the output into peak and RMS figures, first for the
 * whole pass and then for each section. Section limits come from the composition's rows, converted
 * to sample positions by the fixed row length. Describe turns the figures into text and measures
 * nothing itself.
 */
#include "tools/make-assets/song/levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/music/headless.h"

namespace song {

namespace {

// Full scale 1 gives 0, a level of 0.5 about -6.02, and silence minus infinity.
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
  // The divisor is at least 1, so an empty range gives minus infinity for both figures and not
  // NaN.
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
  const auto sampleAt = [&stereo](int row) {
    // Two floats make a frame, hence the doubling after rounding. The clamp keeps a render shorter
    // than the composition from being read past its end.
    return std::min(std::size_t(std::llround(row * SecondsPerRow * CheckRate)) * 2, stereo.size());
  };
  for (std::size_t i = 0; i < composition.sections.size(); ++i) {
    const SectionStart& start = composition.sections[i];
    // A section ends where the next one starts, so the sections must stand in row order; the last
    // runs to SongRows.
    const int endRow = i + 1 < composition.sections.size() ? composition.sections[i + 1].row : SongRows;
    SectionLevels section;
    section.name = start.name;
    section.startSeconds = start.row * SecondsPerRow;
    Measure(stereo, sampleAt(start.row), sampleAt(endRow), section.peakDb, section.rmsDb);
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
