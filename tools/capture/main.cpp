// capture: renders chosen frames of a demo headless and prints one hash line per frame.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/standard_output.h"
#include "platform/files/binary_output.h"
#include "platform/files/pending_file.h"
#include "tools/capture/capture.h"
#include "tools/capture/subcommands.h"

namespace {

// Maps the first argument to the function that runs it. A new entry also needs its lines in the
// usage text and its name in the two refusals in main, which spell the names out.
const capture::Subcommand subcommands[] = {
    {"intro", capture::CaptureIntro},
    {"blobs", capture::CaptureBlobs},
    {"video", capture::CaptureVideo},
};

// The ranges and defaults here are plain text, separate from the code that applies them, so a
// change to one needs the other. The LIST example names 13 frames: 0, 200 and the eleven from 750
// to 760. Status 2 is what UsageError returns, and 1 is what CaptureIntro returns when its set-up
// throws.
constexpr cli::Program Capture{
    "quova-capture",
    "usage: quova-capture intro [--data DIR] (--ticks LIST | --ms LIST) [--png DIR] [--sheet FILE]\n"
    "       quova-capture blobs --frames LIST [--png DIR] [--sheet FILE]\n"
    "       quova-capture video intro [--data DIR] [--fps N] [--seconds S] [--lossless]\n"
    "                                 [--preset NAME] [--crf N] [--size WxH] OUT\n"
    "       quova-capture video blobs [--fps N] [--seconds S] [--lossless] [--preset NAME] [--crf N]\n"
    "                                 [--size WxH] OUT\n"
    "\n"
    "Renders chosen frames of a demo without a window or sound and prints one line per\n"
    "frame: its tick (intro) or frame number (blobs) and a 64-bit FNV-1a hash of its pixels.\n"
    "`quova-capture video` runs a demo at a fixed frame rate and writes it as a video file,\n"
    "with the intro's song mixed in step. OUT's extension chooses the kind of file: .mp4\n"
    "(MP4) or .mov (QuickTime) with H.264 and AAC, .mkv (Matroska) with H.264 and AAC, or\n"
    "FFV1 and FLAC with --lossless, .webm (WebM) with VP9 and Opus. H.264 and VP9 are\n"
    "yuv420p BT.709. OUT must be a regular file or none yet; a link to one is written\n"
    "through. At the end one line on standard error names the file, its kind, length and size.\n"
    "\n"
    "  --data DIR     the folder with the intro's pictures and song (default: the shipped data,\n"
    "                 installed in share/quova beside the program's bin folder)\n"
    "  --ticks LIST   the intro's ticks, 20 per second, in the order given; the word phases\n"
    "                 in LIST stands for a tick inside each phase, in timeline order\n"
    "  --ms LIST      instead of ticks, clock readings in milliseconds after the intro's start\n"
    "  --frames LIST  the metaball program's frame numbers\n"
    "  --png DIR      also write each frame as DIR/intro-NNNNNN.png or DIR/blobs-NNNNNN.png\n"
    "  --sheet FILE   also write the frames as one labelled contact sheet, a PNG file\n"
    "  --fps N        video frames a second, 1 to 1000 (default 60)\n"
    "  --seconds S    video length (default: the intro through its first scroller pass,\n"
    "                 105 s; 20 s of the blobs)\n"
    "  --lossless     FFV1 and FLAC, frames exactly as drawn; OUT must be a .mkv file\n"
    "  --preset NAME  H.264's speed against size, x264's presets from the fastest: ultrafast,\n"
    "                 superfast, veryfast, faster, fast, medium (default), slow, slower,\n"
    "                 veryslow, placebo\n"
    "  --crf N        H.264's quality, 0 (best) to 51 (default 18); neither goes with\n"
    "                 --lossless or a .webm file\n"
    "  --size WxH     scale sharp to WxH, aspect kept, black bars (default: the demo's own)\n"
    "  -h, --help     this text\n"
    "  --version      the version\n"
    "\n"
    "LIST: numbers and inclusive ranges, comma-separated, e.g. 0,200,750..760.\n"
    "Exit status: 0 done, 1 a file could not be read or written (standard output too),\n"
    "2 wrong use.\n"};

}  // namespace

int main(int argc, char** argv) {
  // Comes before anything is printed, the help text included.
  files::WriteStandardOutputAsBytes();  // the hash lines are the same bytes on every system
  // A filled result means the command line has been dealt with, and its value is the exit status.
  if (auto answered = cli::AnswerHelpOrVersion(Capture, argc, argv)) return *answered;
  // From here on argv[1] is known to exist.
  if (argc < 2) return cli::RefuseCommandLine(Capture, "name what to capture: intro, blobs or video");
  // Called before the subcommand runs, since that is where output files are made.
  files::RemoveTemporariesOnSignals();
  std::string name = argv[1];
  for (const auto& subcommand : subcommands) {
    if (name != subcommand.name) continue;
    // Skips the program's and the subcommand's names: "quova-capture blobs --frames 0..3" passes
    // on "--frames" and "0..3", the pairs ReadArguments expects. With nothing after the name the
    // vector is empty, and for blobs ReadArguments then answers that the list is required.
    const int status = subcommand.run(std::vector<std::string>(argv + 2, argv + argc));
    // Standard output is finished first, whatever the status, because it is the left operand. The
    // subcommand's own failure then wins: status 2 stays 2 even if finishing fails too. Status 0
    // stays 0 when finishing succeeds and becomes 1 when it does not, so lost hash lines are not
    // reported as success.
    return cli::FinishStandardOutput("quova-capture") || status != 0 ? status : 1;
  }
  // Reached when no name matched exactly; case counts, so "Blobs" is refused.
  return cli::RefuseCommandLine(Capture, "\"" + name + "\" is neither intro, blobs nor video");
}
