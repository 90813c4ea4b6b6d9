// capture video end to end: lossless files decode to exactly the frames capture draws at
// the same clocks and to the song's off-line mix, the MP4's streams are what a player
// expects, an export run again writes the same bytes, bad arguments write nothing, and a
// stopped export leaves no file behind.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "display/sharp_scale.h"
#include "platform/music/offline_mix.h"
#include "quovaintro/headless/intro_frames.h"
#include "quovaintro/shell/program_state.h"
#include "testing/child_process.h"
#include "testing/temporary_folder.h"
#include "tools/capture/tests/video_reader.h"
#include "tools/capture/video_options.h"
#include "tools/capture/video_sound.h"

namespace {

namespace fs = std::filesystem;
using capture_test::DecodeVideo;
using capture_test::ProbeVideo;

class Video : public testing::Test {
 protected:
  // The order of the names is whatever the directory iterator yields, which is enough for
  // comparing with an empty list.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
  }

  // Must stay declared before folder: members are initialised in declaration order, and folder's
  // initialiser calls temporary.Root().
  test::TemporaryFolder temporary;
  const std::string folder = temporary.Root();
};

// Runs capture with the arguments, separated by blanks.
test::ProgramResult Capture(const std::string& arguments) {
  // Splitting at whitespace knows no quoting, so no single argument, the temporary folder's path
  // included, may contain a blank.
  std::istringstream words(arguments);
  std::vector<std::string> split;
  for (std::string word; words >> word;) split.push_back(word);
  return test::RunProgram({CAPTURE_PATH, split});
}

// The hashes of capture's "<number> <hash>" lines.
std::vector<std::uint64_t> Hashes(const std::string& lines) {
  // Takes what follows the first blank of each line as a hexadecimal number: "12 00ff" gives 255.
  // A last line without a newline is still read, because end is then npos and start jumps to the
  // end of the text. An empty line would make stoull throw.
  std::vector<std::uint64_t> hashes;
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t end = lines.find('\n', start);
    const std::string line = lines.substr(start, end - start);
    hashes.push_back(std::stoull(line.substr(line.find(' ') + 1), nullptr, 16));
    start = end == std::string::npos ? lines.size() : end + 1;
  }
  return hashes;
}

// Joins number(0) to number(count - 1) with commas, or gives an empty string for a count of 0.
// With n * 1000 / 7 and a count of 3 the list is "0,142,285". The parameter is a plain function
// pointer, so only a lambda that captures nothing can be passed.
std::string Numbers(std::int64_t count, std::int64_t (*number)(std::int64_t)) {
  std::string list;
  for (std::int64_t n = 0; n < count; ++n) list += (n > 0 ? "," : "") + std::to_string(number(n));
  return list;
}

// 7 frames a second puts most frames between two 50 ms ticks; 40 seconds reach the cubes,
// whose angle reads the clock to the millisecond, and the iris over the wobble's trails.
constexpr int IntroFps = 7;
constexpr int IntroSeconds = 40;
// 7 * 40 = 280 frames, the last of them at 279 * 1000 / 7 = 39857 ms.
constexpr std::int64_t VideoFrames = IntroFps * IntroSeconds;

TEST_F(Video, LosslessIntroIsCapturesFramesAtTheSameClocksAndTheSongsMix) {
  const std::string file = folder + "/intro.mkv";
  const test::ProgramResult run = Capture("video intro --lossless --fps " + std::to_string(IntroFps) +
                                          " --seconds " + std::to_string(IntroSeconds) + " " + file);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  // No progress bar when standard error is not a terminal: only the line on what was written.
  EXPECT_EQ(run.err.rfind("quova-capture: wrote " + file + ": Matroska, FFV1 and FLAC, 40.00 s, ", 0), 0u)
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  const capture_test::Decoded decoded = DecodeVideo(file);

  // The second run draws single pictures at the clocks the video should have used. The integer
  // division rounds down to whole milliseconds, so frame 1 is expected at 142 ms and not 143;
  // rounding otherwise here would ask for different pictures.
  const test::ProgramResult captured =
      Capture("intro --ms " + Numbers(VideoFrames, [](std::int64_t n) { return n * 1000 / IntroFps; }));
  ASSERT_EQ(captured.exitStatus, 0) << captured.err;
  const std::vector<std::uint64_t> expected = Hashes(captured.out);
  ASSERT_EQ(expected.size(), std::size_t(VideoFrames));
  // The sizes are asserted first, as the loop below indexes both lists with the same n.
  ASSERT_EQ(decoded.frameHashes.size(), expected.size());
  for (std::size_t n = 0; n < expected.size(); ++n)
    EXPECT_EQ(decoded.frameHashes[n], expected[n]) << "frame " << n << " at " << n * 1000 / IntroFps << " ms";

  // The song as the intro's start-up loads it and sets its volume, mixed in one go.
  IntroFrames intro(SHIPPED_DATA_DIR);
  // Song is a global that is set while the IntroFrames above is constructed, so intro has to come
  // before this check and the mix.
  ASSERT_NE(Song, nullptr);
  // 280 frames at 7 a second end exactly at 40 seconds, so the sound must be 40 * SoundRate sample
  // frames long with nothing lost to rounding.
  const std::int64_t soundFrames = capture::SoundFramesBefore(VideoFrames, IntroFps);
  ASSERT_EQ(soundFrames, std::int64_t(IntroSeconds) * capture::SoundRate);
  // Two floats, left and right, for each sample frame.
  std::vector<float> mix(std::size_t(2 * soundFrames));
  music::OfflineMix(Song, capture::SoundRate).Read(std::size_t(soundFrames), mix.data());
  // The whole track is passed as one block that starts at 0, and it must be faded before the
  // comparison because the file's sound ends in the same fade.
  capture::FadeOutEnd(mix.data(), std::size_t(soundFrames), 0, soundFrames);
  ASSERT_EQ(decoded.sound.size(), mix.size());
  std::size_t wrong = 0;
  std::int32_t loudest = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    // Differences are counted rather than expected one by one, so a wrong track gives one failure
    // and not one per sample.
    wrong += decoded.sound[i] != capture::ToPcm24(mix[i]);
    // The decoded 32-bit samples carry 24-bit sound in their upper bits, and dividing by 256
    // brings them back to the 24-bit range. Dividing before abs also keeps the lowest 32-bit value
    // from overflowing.
    loudest = std::max(loudest, std::abs(decoded.sound[i] / 256));
  }
  EXPECT_EQ(wrong, 0u) << "samples that differ from the off-line mix";
  // Full scale is 8388608, so some sample has to pass 838860. Without this check a silent mix
  // would match a silent track and the test would pass.
  EXPECT_GT(loudest, 8388608 / 10) << "the track is silent";
}

TEST_F(Video, LosslessBlobsAreCapturesStepsAndScaleSharp) {
  const std::string file = folder + "/blobs.mkv";
  const std::string scaledFile = folder + "/blobs-big.mkv";
  // 2 seconds at 30 a second are 60 frames, the steps 0..59 asked of capture below; the 0.1
  // seconds of the scaled export are its first 3.
  ASSERT_EQ(Capture("video blobs --lossless --fps 30 --seconds 2 " + file).exitStatus, 0);
  ASSERT_EQ(Capture("video blobs --lossless --fps 30 --seconds 0.1 --size 1000x700 " + scaledFile).exitStatus,
            0);
  const test::ProgramResult captured = Capture("blobs --frames 0..59");
  ASSERT_EQ(captured.exitStatus, 0);
  // The pixels are kept as well as the hashes, because the first three frames are scaled below to
  // predict the larger video.
  const capture_test::Decoded decoded = DecodeVideo(file, true);
  EXPECT_EQ(decoded.frameHashes, Hashes(captured.out));
  EXPECT_TRUE(decoded.sound.empty());
  EXPECT_FALSE(ProbeVideo(file).hasSound);

  const capture_test::Decoded scaled = DecodeVideo(scaledFile, true);
  ASSERT_EQ(scaled.frames.size(), 3u);
  // The blobs are drawn at 640x480, and 1000x700 is no whole multiple of that in either direction,
  // so the scaler has to handle fractional steps.
  const display::SharpScaler scaler(640, 480, 1000, 700);
  for (std::size_t n = 0; n < 3; ++n) {
    // A copy, since decoded is const and Scale is handed a pointer to mutable bytes. The row
    // lengths passed with it are in bytes, four for each pixel.
    std::vector<std::uint32_t> frame = decoded.frames[n];
    std::vector<std::uint32_t> expected(1000 * 700);
    scaler.Scale(reinterpret_cast<std::uint8_t*>(frame.data()), 640 * 4,
                 reinterpret_cast<std::uint8_t*>(expected.data()), 1000 * 4);
    // Comparing inside EXPECT_TRUE keeps a failure from printing 700000 pixels twice.
    EXPECT_TRUE(scaled.frames[n] == expected) << "frame " << n;
  }
}

TEST_F(Video, TheFilesStreamsAreWhatAPlayerExpects) {
  // Between them the rows reach every row of the container table, with .mkv both lossless and not,
  // and one has no sound track at all.
  const struct {
    const char* arguments;
    const char* file;
    const char* container;
    const char* videoCodec;
    const char* pixelFormat;
    int width, height, fps;
    double seconds;
    const char* soundCodec;  // null: no sound track
  } cases[] = {
      {"intro --seconds 2", "a.mp4", "mov,mp4,m4a,3gp,3g2,mj2", "h264", "yuv420p", 800, 600, 60, 2.0, "aac"},
      {"blobs --fps 25 --seconds 1.2 --size 1280x720", "b.mp4", "mov,mp4,m4a,3gp,3g2,mj2", "h264", "yuv420p",
       1280, 720, 25, 1.2, nullptr},
      {"intro --lossless --fps 24 --seconds 1", "c.mkv", "matroska,webm", "ffv1", "bgr0", 800, 600, 24, 1.0,
       "flac"},
      // The extension chooses the container; upper case too.
      {"intro --fps 30 --seconds 1", "d.MOV", "mov,mp4,m4a,3gp,3g2,mj2", "h264", "yuv420p", 800, 600, 30, 1.0,
       "aac"},
      {"intro --fps 30 --seconds 1", "e.mkv", "matroska,webm", "h264", "yuv420p", 800, 600, 30, 1.0, "aac"},
      {"intro --fps 30 --seconds 1 --size 640x480", "f.webm", "matroska,webm", "vp9", "yuv420p", 640, 480, 30,
       1.0, "opus"},
  };
  for (const auto& c : cases) {
    const std::string file = folder + "/" + c.file;
    const test::ProgramResult run = Capture(std::string("video ") + c.arguments + " " + file);
    ASSERT_EQ(run.exitStatus, 0) << c.arguments << ": " << run.err;
    const capture_test::FileFacts facts = ProbeVideo(file);
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(facts.container, c.container);
    ASSERT_TRUE(facts.hasVideo);
    EXPECT_EQ(facts.video.codec, c.videoCodec);
    EXPECT_EQ(facts.video.pixelFormat, c.pixelFormat);
    EXPECT_EQ(facts.video.width, c.width);
    EXPECT_EQ(facts.video.height, c.height);
    EXPECT_DOUBLE_EQ(facts.video.fps, c.fps);
    // 1.2 s at 25 a second must give 30 packets; rounding absorbs the inexact product of the two
    // doubles. One packet per frame is expected of each codec.
    EXPECT_EQ(facts.video.packets, std::llround(c.seconds * c.fps));
    EXPECT_NEAR(facts.video.seconds, c.seconds, 1.0 / c.fps);
    // The FFV1 file holds RGB pixels (bgr0), so there is no YUV matrix to compare.
    if (std::string(c.videoCodec) != "ffv1") {
      EXPECT_EQ(facts.video.colourMatrix, "bt709");
    }
    // Square pixels, so the display aspect is the frame's; every track is a default one.
    EXPECT_EQ(facts.video.pixelAspect, "1:1");
    EXPECT_TRUE(facts.video.isDefault);
    EXPECT_EQ(run.err.rfind("quova-capture: wrote " + file + ": ", 0), 0u) << run.err;
    // Asserted, so that the sound checks below run only on a track that exists and was expected.
    ASSERT_EQ(facts.hasSound, c.soundCodec != nullptr);
    if (c.soundCodec == nullptr) continue;
    EXPECT_EQ(facts.sound.codec, c.soundCodec);
    EXPECT_EQ(facts.sound.sampleRate, 48000);
    EXPECT_EQ(facts.sound.channels, 2);
    EXPECT_TRUE(facts.sound.isDefault);
    // The sound may end up to one video frame away from the picture's end, which is 1/60 s in the
    // first case.
    EXPECT_NEAR(facts.sound.seconds, c.seconds, 1.0 / c.fps);
  }
}

// Each kind of file comes out the same, byte for byte, from the same export run again.
TEST_F(Video, TheSameExportWritesTheSameBytes) {
  for (const char* kind : {"mp4", "mkv", "lossless.mkv", "webm"}) {
    // The kind doubles as the end of the file name: "0.lossless.mkv" still has the extension .mkv,
    // and the option alone makes it lossless.
    const std::string options = std::string(kind) == "lossless.mkv" ? "--lossless " : "";
    std::string bytes[2];
    for (int run = 0; run < 2; ++run) {
      // The two runs write under different names, so the output's name must not find its way into
      // the bytes either.
      const std::string file = folder + "/" + std::to_string(run) + "." + kind;
      const test::ProgramResult export_ = Capture("video intro --fps 30 --seconds 0.5 " + options + file);
      ASSERT_EQ(export_.exitStatus, 0) << kind << ": " << export_.err;
      bytes[run] = test::ReadFile(file);
    }
    // Two empty files would be equal, so emptiness is ruled out separately.
    EXPECT_FALSE(bytes[0].empty()) << kind;
    EXPECT_TRUE(bytes[0] == bytes[1]) << kind << " files differ";
  }
}

// x264 writes its settings into the stream: CABAC is what ultrafast leaves out.
TEST_F(Video, PresetAndCrfReachTheEncoder) {
  const struct {
    const char* options;
    const char* settings[2];
  } cases[] = {
      {"", {"crf=18.0", "cabac=1"}},
      {"--preset ultrafast --crf 30", {"crf=30.0", "cabac=0"}},
      {"--crf 0", {"rc=cqp", "qp=0"}},  // x264 codes CRF 0 losslessly
  };
  for (const auto& c : cases) {
    // Each case exports over the same file, so an existing regular file is also replaced here, and
    // the bytes read are those of the latest run.
    const std::string file = folder + "/settings.mp4";
    const test::ProgramResult run =
        Capture(std::string("video blobs --seconds 0.1 ") + c.options + " " + file);
    ASSERT_EQ(run.exitStatus, 0) << c.options << ": " << run.err;
    const std::string bytes = test::ReadFile(file);
    // The settings are searched for as plain text in the whole file. For CRF 0 the text names a
    // constant quantiser of 0 and no crf value.
    for (const char* setting : c.settings)
      EXPECT_NE(bytes.find(setting), std::string::npos) << c.options << ": " << setting;
  }
  const std::string help = Capture("--help").out;
  // Walks the preset table itself, so a preset added there must also appear in the help.
  for (const auto& preset : capture::H264Presets)
    EXPECT_NE(help.find(preset.name), std::string::npos) << preset.name;
}

TEST_F(Video, BadArgumentsSayWhatIsWrongInOneLineAndWriteNothing) {
  const std::string out = folder + "/out.mp4";
  // Each line breaks one rule: a missing or surplus word, a number out of range or malformed,
  // options that exclude each other, or a place that cannot be written. 0.001 seconds is shorter
  // than a single frame at the default 60 a second.
  const std::vector<std::string> cases = {
      "video",
      "video movie " + out,
      "video intro",
      "video intro " + out + " " + folder + "/second.mp4",
      "video intro --fps 0 " + out,
      "video intro --fps 100000 " + out,
      "video intro --fps 29.97 " + out,
      "video intro --fps " + out,
      "video blobs --seconds 0 " + out,
      "video blobs --seconds -3 " + out,
      "video blobs --seconds 1e9 " + out,
      "video blobs --seconds 100000 " + out,
      "video blobs --seconds 0.001 " + out,
      "video blobs --size 1921x1080 " + out,
      "video blobs --size 8x8 " + out,
      "video blobs --size 1920 " + out,
      "video blobs --preset fastest " + out,
      "video blobs --preset " + out,
      "video blobs --crf 52 " + out,
      "video blobs --crf 1.5 " + out,
      "video blobs --lossless --crf 20 " + out,
      "video blobs --preset slow --lossless " + out,
      "video intro --frobnicate " + out,
      "video blobs --data " + folder + " " + out,
      "video intro --data " + folder + "/no-such-data " + out,
      "video intro " + folder + "/no/such/folder/out.mp4",
      "video intro " + folder,
      "video blobs /proc/out.mp4",  // permissions that do not tell: the system's own folder refuses files
      "video blobs " + folder + "/out.avi",
      "video blobs " + folder + "/out",
      "video blobs --lossless " + out,  // FFV1 and FLAC go into Matroska only
      "video blobs --lossless " + folder + "/out.webm",
      "video blobs --crf 20 " + folder + "/out.webm",  // VP9 takes no x264 setting
  };
  for (const std::string& arguments : cases) {
    const test::ProgramResult run = Capture(arguments);
    // Status 2 means refused arguments; a stopped export is told apart by 128 plus its signal.
    EXPECT_EQ(run.exitStatus, 2) << arguments;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << arguments << ":\n" << run.err;
    // rfind with position 0 can match only at the very start, so this tests the prefix without
    // searching the rest.
    EXPECT_EQ(run.err.rfind("quova-capture: ", 0), 0u) << arguments << ":\n" << run.err;
    // The folder is shared by all cases, so a file left by one would fail those after it too.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{}) << arguments;
  }
}

TEST_F(Video, ATerminalSeesTheProgress) {
  // A pseudo-terminal stands in for the user's: the child writes to screen and the test reads the
  // same text from terminal.
  int terminal = -1, screen = -1;
  ASSERT_EQ(openpty(&terminal, &screen, nullptr, nullptr, nullptr), 0);
  const pid_t child = test::StartChild(
      {CAPTURE_PATH, {"video", "blobs", "--lossless", "--seconds", "1", folder + "/progress.mkv"}}, [&] {
        // Runs in the child. login_tty makes screen its controlling terminal and its standard
        // input, output and error, which is what makes the progress appear.
        close(terminal);
        login_tty(screen);
      });
  // The parent must give up its own copy of screen, or the read below would never see the end of
  // the child's output.
  close(screen);
  std::string shown;
  char buffer[1024];
  // Once the last holder of screen is gone, read returns an error or 0 and the loop ends. Reading
  // has to come before waitpid, since a child that fills the terminal's buffer would block and
  // never exit.
  for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, std::size_t(got));
  close(terminal);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // 1 second at the default rate is 60 frames, so the last state of the bar has to be shown.
  EXPECT_NE(shown.find("60/60 frames"), std::string::npos) << shown;
  EXPECT_NE(shown.find(" fps "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" left"), std::string::npos) << shown;
}

TEST_F(Video, AStoppedExportLeavesNoFileBehind) {
  for (int signal : {SIGINT, SIGTERM}) {
    const std::string out = folder + "/stopped.mkv";
    const pid_t child = test::StartChild({CAPTURE_PATH, {"video", "intro", "--lossless", out}}, nullptr);
    // Wait until the export is under way: its temporary has taken some frames.
    bool writing = false;
    // Waits at most 600 * 50 ms = 30 seconds of sleep. The |= keeps writing set once any entry has
    // passed a million bytes.
    for (int wait = 0; wait < 600 && !writing; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      for (const auto& entry : fs::directory_iterator(folder)) writing |= entry.file_size() > 1000000;
    }
    // Not asserted: returning here would leave the child running without a waitpid.
    EXPECT_TRUE(writing) << "no temporary file grew";
    EXPECT_FALSE(fs::exists(out)) << "the file appeared under its name before it was complete";
    kill(child, signal);
    int status = 0;
    // Waiting for the exit first makes sure that the child's clean-up is over before the folder is
    // listed.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The export catches the signal and exits by itself, with 130 for SIGINT and 143 for SIGTERM,
    // instead of being killed by it.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << "signal " << signal;
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{}) << "signal " << signal;
  }
}

}  // namespace
