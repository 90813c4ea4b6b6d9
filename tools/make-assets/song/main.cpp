// make-song OUTFILE: composes the intro's song, writes it as a module and checks how the
// intro's player hears it: one pass as long as the timeline, and its peak below -1 dBFS.
#include <cmath>
#include <cstdio>
#include <fstream>

#include "tools/make-assets/song/composition.h"
#include "tools/make-assets/song/levels.h"
#include "tools/make-assets/song/mod_file.h"

namespace {

constexpr double HighestPeakDb = -1.0;
constexpr double LengthTolerance = 0.01;  // seconds

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-song OUTFILE\n");
    return 2;
  }
  const char* file = argv[1];
  const song::Composition composition = song::Compose();
  const std::vector<std::uint8_t> bytes = song::EncodeMod(composition.mod);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "make-song: cannot write %s\n", file);
      return 1;
    }
  }
  const auto levels = song::MeasureSong(file, composition);
  if (!levels) {
    std::fprintf(stderr, "make-song: %s does not decode\n", file);
    return 1;
  }
  std::printf("%s: %zu bytes, %s", file, bytes.size(), song::Describe(*levels).c_str());
  if (levels->peakDb >= HighestPeakDb) {
    std::fprintf(stderr, "make-song: the song is too loud (peak %.2f dBFS)\n", levels->peakDb);
    return 1;
  }
  const double expected = song::SongRows * song::SecondsPerRow;
  if (std::abs(levels->durationSeconds - expected) > LengthTolerance) {
    std::fprintf(stderr, "make-song: one pass lasts %.2f s, not %.2f s\n", levels->durationSeconds, expected);
    return 1;
  }
  return 0;
}
