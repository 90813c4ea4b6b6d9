// The shared parts of `capture`: lists, options, PNG files and the sheet; and one run of
// the tool itself.
#include "tools/capture/capture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "quovaintro/shell/phase_table.h"
#include "testing/child_process.h"
#include "testing/golden_frame.h"
#include "testing/temporary_folder.h"

namespace {

using Numbers = std::vector<std::int64_t>;

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr capture::NumberLimit Unlimited{Largest, "the largest number"};

TEST(NumberList, NumbersAndInclusiveRangesInTheOrderGiven) {
  const struct {
    const char* text;
    Numbers expected;
  } cases[] = {
      {"0", {0}},
      {"0,200,750..753", {0, 200, 750, 751, 752, 753}},
      {"5..5,3,3", {5, 3, 3}},
      {"1500,0", {1500, 0}},
      // A range that ends at the largest number stops there.
      {"9223372036854775807", {Largest}},
      {"9223372036854775806..9223372036854775807", {Largest - 1, Largest}},
  };
  for (const auto& c : cases) {
    Numbers numbers;
    EXPECT_EQ(capture::ParseNumberList(c.text, Unlimited, &numbers), "") << c.text;
    EXPECT_EQ(numbers, c.expected) << c.text;
  }
}

TEST(NumberList, RejectsWhatIsNotAList) {
  for (const char* text : {"", ",", "1,", "a", "-1", "+1", "1..", "..2", "3..1", "1...3", "1 2",
                           "0..99999999999", "9223372036854775808", "0..9223372036854775807"}) {
    Numbers numbers;
    EXPECT_NE(capture::ParseNumberList(text, Unlimited, &numbers), "") << "\"" << text << "\"";
  }
}

// A number past the limit is refused before anything is built, however far the list reaches.
TEST(NumberList, RefusesNumbersPastTheLimitBeforeBuildingTheList) {
  const capture::NumberLimit limit{100, "the last frame"};
  for (const char* text : {"101", "0..101", "5,90..9223372036854775807", "9223372036854775807"}) {
    Numbers numbers;
    const std::string problem = capture::ParseNumberList(text, limit, &numbers);
    EXPECT_NE(problem.find(" is past the last frame, 100"), std::string::npos) << text << ": " << problem;
    EXPECT_TRUE(numbers.empty()) << text;
  }
  Numbers numbers;
  EXPECT_EQ(capture::ParseNumberList("0..100", limit, &numbers), "");
  EXPECT_EQ(numbers.size(), 101u);
}

TEST(Arguments, ReadsTheListTheOutputsAndTheSubcommandsOwnOptions) {
  capture::Arguments read;
  const std::vector<capture::ListOption> introLists = {{"--ticks", Unlimited}, {"--ms", Unlimited}};
  EXPECT_EQ(capture::ReadArguments({"--ticks", "1..2", "--data", "dir", "--png", "out", "--sheet", "s.png"},
                                   introLists, {"--data"}, &read),
            "");
  EXPECT_EQ(read.listOption, "--ticks");
  EXPECT_EQ(read.numbers, (Numbers{1, 2}));
  EXPECT_EQ(read.pngDirectory, "out");
  EXPECT_EQ(read.sheetFile, "s.png");
  EXPECT_EQ(read.extra.at("--data"), "dir");

  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"--frames"},
      {"--png", "out"},
      {"--frames", "1", "--data", "dir"},
      {"--frames", "x"},
      {"--frames", "1", "--ms", "2"},  // one list only
      {"--ms", "1", "--ms", "2"},
  };
  for (const auto& arguments : wrong) {
    capture::Arguments ignored;
    EXPECT_NE(capture::ReadArguments(arguments, {{"--frames", Unlimited}, {"--ms", Unlimited}}, {}, &ignored),
              "")
        << arguments.size() << " arguments";
  }
}

// The file as an 8-bit RGB PNG without alpha, as the tool writes them.
capture::Image ReadPng(const std::string& path) {
  const std::optional<capture::Image> image = test::ReadPng(path);
  EXPECT_TRUE(image.has_value()) << path << " is no 8-bit RGB PNG";
  return image.value_or(capture::Image{});
}

class Files : public testing::Test {
 protected:
  test::TemporaryFolder folder;
  const std::string directory = folder.Root();
};

TEST_F(Files, PngKeepsEveryPixelsRedGreenAndBlue) {
  capture::Image image{3, 2, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF}};
  ASSERT_EQ(capture::WritePng(directory + "/six.png", image), "");
  capture::Image back = ReadPng(directory + "/six.png");
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_NE(capture::WritePng(directory + "/no/such/folder.png", image), "");
}

TEST(Sheet, HalfSizeThumbnailsInRowsOfFiveWithTheirNumbers) {
  capture::Sheet drawn(7);
  for (int i = 0; i < 7; ++i)
    drawn.Add(i * 111, capture::Image{40, 20, std::vector<std::uint32_t>(800, std::uint32_t(0x0000FF + i))});
  const capture::Image& sheet = drawn.image();
  EXPECT_EQ(sheet.width, 8 + 5 * (20 + 8));
  EXPECT_EQ(sheet.height, 8 + 2 * (10 + 15 + 8 + 8));
  auto at = [&](int x, int y) { return sheet.pixels[std::size_t(y) * sheet.width + x]; };
  EXPECT_EQ(at(8, 8), 0x0000FFu);                // the first thumbnail's corner
  EXPECT_EQ(at(8 + 28 + 19, 8 + 9), 0x000100u);  // the second's far corner
  EXPECT_EQ(at(8 + 28, 8 + 41 + 5), 0x000105u);  // the seventh, second row
  EXPECT_EQ(at(0, 0), 0x202020u);                // the background
  // Every label has ink under its thumbnail; the "0" of the first is a ring.
  int labelTop = 8 + 10 + 4;
  EXPECT_EQ(at(8, labelTop), 0xFFFFFFu);
  EXPECT_EQ(at(8 + 4, labelTop + 7), 0x202020u);  // the hole of the 0
  for (int i = 0; i < 7; ++i) {
    int left = 8 + (i % 5) * 28;
    int top = 8 + (i / 5) * 41 + 10 + 4;
    int ink = 0;
    for (int y = top; y < top + 15; ++y) {
      for (int x = left; x < left + 20; ++x) ink += at(x, y) == 0xFFFFFFu;
    }
    EXPECT_GT(ink, 0) << "label " << i;
  }
}

TEST_F(Files, CaptureBlobsPrintsHashLinesAndWritesItsFiles) {
  const test::ProgramResult run =
      test::RunProgram({CAPTURE_PATH,
                        {"blobs", "--frames", "0,100..101", "--png", directory + "/png", "--sheet",
                         directory + "/sheet.png"}});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  const std::string& text = run.out;
  // The same frames as the golden frames of the program's own tests.
  EXPECT_EQ(text.substr(0, 40), "0 50d068f4f4b39cc5\n100 cbedc968b67f2905\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  for (const char* name : {"/png/blobs-000000.png", "/png/blobs-000100.png", "/png/blobs-000101.png"}) {
    capture::Image frame = ReadPng(directory + name);
    EXPECT_EQ(frame.width, 640) << name;
    EXPECT_EQ(frame.height, 480) << name;
  }
  capture::Image sheet = ReadPng(directory + "/sheet.png");
  EXPECT_EQ(sheet.width, 8 + 3 * (320 + 8));

  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"blobs", "--frames", "1..x"},
        {"blobs", "--frames", "9223372036854775807"},
        {"intro", "--ticks", "0,9223372036854775806..9223372036854775807"},
        {"nothing"}}) {
    const test::ProgramResult refused = test::RunProgram({CAPTURE_PATH, wrong});
    EXPECT_EQ(refused.exitStatus, 2) << wrong[0];
    EXPECT_EQ(refused.err.rfind("quova-capture: ", 0), 0u) << refused.err;
  }
}

// A sheet or PNG file that cannot be written whole leaves the one before it as it was:
// here a file-size limit stops the writes (they fail, the process is not killed).
TEST_F(Files, AFailedWriteKeepsThePreviousFile) {
  for (const std::string option : {"--sheet", "--png"}) {
    const std::string out = option == "--sheet" ? directory + "/sheet.png" : directory;
    const std::string previous = directory + (option == "--sheet" ? "/sheet.png" : "/blobs-000000.png");
    test::WriteFile(previous, "the previous file");
    const pid_t child = test::StartChild({CAPTURE_PATH, {"blobs", "--frames", "0..4", option, out}}, [] {
      const rlimit limit{10 * 1024, 10 * 1024};  // less than any of the files takes
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || !std::freopen("/dev/null", "w", stdout)) _exit(125);
    });
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << option << ": status " << status;
    EXPECT_TRUE(test::ReadFile(previous) == "the previous file") << option;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
      names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{std::filesystem::path(previous).filename()}) << option;
    std::filesystem::remove(previous);
  }
  // Nor does the sheet replace what is not a regular file.
  ASSERT_EQ(mkfifo((directory + "/fifo").c_str(), 0600), 0);
  const test::ProgramResult refused =
      test::RunProgram({CAPTURE_PATH, {"blobs", "--frames", "0", "--sheet", directory + "/fifo"}});
  EXPECT_EQ(refused.exitStatus, 2);
  EXPECT_EQ(refused.out, "") << "refused before any frame";
  EXPECT_TRUE(std::filesystem::is_fifo(directory + "/fifo"));
}

// Peak resident memory of one run of the tool, in bytes; -1 when it failed.
long PeakResidentBytes(const std::vector<std::string>& arguments) {
  // The sanitizer build keeps freed blocks in quarantine, where they would count too.
  const char* options = std::getenv("ASAN_OPTIONS");
  const pid_t child =
      test::StartChild({CAPTURE_PATH,
                        arguments,
                        {{"ASAN_OPTIONS", std::string(options ? options : "") + ":quarantine_size_mb=0"}}},
                       [] {
                         if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
                       });
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss * 1024;
}

// A sheet of many frames holds the sheet, not the frames: 100 blob frames are 123 MB,
// their sheet 36 MB.
TEST_F(Files, CaptureSheetOfManyFramesKeepsOnlyTheSheet) {
  const long sheetBytes = long(8 + 5 * (320 + 8)) * (8 + 20 * (240 + 15 + 8 + 8)) * 4;
  const long peak = PeakResidentBytes({"blobs", "--frames", "0..99", "--sheet", directory + "/sheet.png"});
  ASSERT_GT(peak, 0) << "capture failed";
  EXPECT_LT(peak, sheetBytes + (64l << 20)) << "peak " << (peak >> 20) << " MiB";
  EXPECT_EQ(ReadPng(directory + "/sheet.png").height, 8 + 20 * (240 + 15 + 8 + 8));
}

// The intro's start-up in a data folder where a picture's name is a folder's: the message
// names the picture and says why, as the program's own does.
TEST_F(Files, CaptureIntroNamesAPictureItCannotLoad) {
  for (const auto& entry : std::filesystem::directory_iterator(SHIPPED_DATA_DIR))
    std::filesystem::copy_file(entry.path(), directory + "/" + entry.path().filename().string());
  std::filesystem::remove(directory + "/glim1.jpg");
  std::filesystem::create_directory(directory + "/glim1.jpg");
  const test::ProgramResult run =
      test::RunProgram({CAPTURE_PATH, {"intro", "--data", directory, "--ticks", "0"}});
  EXPECT_EQ(run.exitStatus, 1);
  // The display library names the program as it was started.
  EXPECT_EQ(run.err, std::filesystem::path(CAPTURE_PATH).filename().string() +
                         ": cannot load the picture \"glim1.jpg\" (looked in " + directory +
                         "): Is a directory\n");
}

// "phases" in the intro's tick list: the tick that stands for each phase, where the word is.
TEST_F(Files, CaptureIntroTakesPhasesForATickOfEachPhase) {
  const test::ProgramResult run = test::RunProgram({CAPTURE_PATH, {"intro", "--ticks", "7,phases,3"}});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  std::vector<std::string> ticks;
  for (std::size_t start = 0; start < run.out.size(); start = run.out.find('\n', start) + 1)
    ticks.push_back(run.out.substr(start, run.out.find(' ', start) - start));
  std::vector<std::string> expected{"7"};
  for (const IntroPhase& phase : IntroPhases) expected.push_back(std::to_string(phase.shown));
  expected.push_back("3");
  EXPECT_EQ(ticks, expected);
}

}  // namespace
