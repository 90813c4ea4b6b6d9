// make-song OUTFILE: composes the intro's song, writes it as a module and checks how the
// intro's player hears it: one pass as long as the timeline, and its peak below -1 dBFS.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/standard_output.h"
#include "tools/make-assets/song/composition.h"
#include "tools/make-assets/song/levels.h"
#include "tools/make-assets/song/mod_file.h"

namespace {

constexpr double HighestPeakDb = -1.0;
constexpr double LengthTolerance = 0.01;  // seconds

constexpr cli::Program MakeSong{
    "quova-make-song",
    "usage: quova-make-song OUTFILE\n"
    "\n"
    "Composes the intro's song, writes it to OUTFILE as a four-channel module and\n"
    "checks it as the intro's player hears it: one pass as long as the intro's\n"
    "timeline, its peak below -1 dBFS. Prints the file's size and levels.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"
    "\n"
    "Exit status: 0 written and checked, 1 not written or failed the check, 2 wrong use.\n"};

// Writes the whole file or returns the system's reason why not.
std::string WriteBytes(const char* file, const std::vector<std::uint8_t>& bytes) {
  // The deleter closes the file on each return path but drops the result of fclose. The flush
  // below therefore has to bring out write errors that buffering held back, such as a full disk.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file, "wb"), std::fclose);
  if (!out) return std::strerror(errno);
  if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() || std::fflush(out.get()) != 0) {
    return std::strerror(errno);
  }
  // An empty string means success, which is what main tests for.
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (auto answered = cli::AnswerHelpOrVersion(MakeSong, argc, argv)) return *answered;
  // Comes before the argument count, so a mistyped option is named even when more arguments follow
  // it.
  if (argc > 1 && cli::LooksLikeOption(argv[1])) {
    return cli::RefuseCommandLine(MakeSong, std::string("unknown option ") + argv[1]);
  }
  if (argc != 2) return cli::RefuseCommandLine(MakeSong, "needs exactly one OUTFILE");
  const char* file = argv[1];
  const song::Composition composition = song::Compose();
  // Encoding is done before the file is opened, so a song that EncodeMod refuses leaves an
  // existing OUTFILE untouched.
  const std::vector<std::uint8_t> bytes = song::EncodeMod(composition.mod);
  if (const std::string reason = WriteBytes(file, bytes); !reason.empty()) {
    std::fprintf(stderr, "quova-make-song: cannot write %s: %s\n", file, reason.c_str());
    return 1;
  }
  // Reads the file back by name, so the check covers the bytes on disk and not the ones in memory.
  // It relies on WriteBytes having closed the file.
  const auto levels = song::MeasureSong(file, composition);
  if (!levels) {
    std::fprintf(stderr, "quova-make-song: %s does not decode\n", file);
    return 1;
  }
  // Printed before the two checks, so a run that fails them still shows the levels. The file stays
  // in place then as well.
  std::printf("%s: %zu bytes, %s", file, bytes.size(), song::Describe(*levels).c_str());
  // A peak of exactly -1.0 fails too.
  if (levels->peakDb >= HighestPeakDb) {
    std::fprintf(stderr, "quova-make-song: the song is too loud (peak %.2f dBFS)\n", levels->peakDb);
    return 1;
  }
  const double expected = song::SongRows * song::SecondsPerRow;
  // Fails for a pass that is too short as well as for one that is too long.
  if (std::abs(levels->durationSeconds - expected) > LengthTolerance) {
    std::fprintf(stderr, "quova-make-song: one pass lasts %.2f s, not %.2f s\n", levels->durationSeconds,
                 expected);
    return 1;
  }
  // The song is written and checked by now, but a false result here still makes the exit status 1.
  return cli::FinishStandardOutput("quova-make-song") ? 0 : 1;
}
