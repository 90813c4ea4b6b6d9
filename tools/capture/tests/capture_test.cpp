// The shared parts of `capture`: lists, options, PNG files and the sheet; and one run of
// the tool itself.
#include "tools/capture/capture.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Numbers = std::vector<std::int64_t>;

TEST(NumberList, NumbersAndInclusiveRangesInTheOrderGiven) {
  const struct {
    const char* text;
    Numbers expected;
  } cases[] = {
      {"0", {0}},
      {"0,200,750..753", {0, 200, 750, 751, 752, 753}},
      {"5..5,3,3", {5, 3, 3}},
      {"1500,0", {1500, 0}},
  };
  for (const auto& c : cases) {
    Numbers numbers;
    EXPECT_EQ(capture::ParseNumberList(c.text, &numbers), "") << c.text;
    EXPECT_EQ(numbers, c.expected) << c.text;
  }
}

TEST(NumberList, RejectsWhatIsNotAList) {
  for (const char* text :
       {"", ",", "1,", "a", "-1", "+1", "1..", "..2", "3..1", "1...3", "1 2", "0..99999999999"}) {
    Numbers numbers;
    EXPECT_NE(capture::ParseNumberList(text, &numbers), "") << "\"" << text << "\"";
  }
}

TEST(Arguments, ReadsTheListTheOutputsAndTheSubcommandsOwnOptions) {
  capture::Arguments read;
  EXPECT_EQ(capture::ReadArguments({"--ticks", "1..2", "--data", "dir", "--png", "out", "--sheet", "s.png"},
                                   {"--ticks", "--ms"}, {"--data"}, &read),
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
    EXPECT_NE(capture::ReadArguments(arguments, {"--frames", "--ms"}, {}, &ignored), "")
        << arguments.size() << " arguments";
  }
}

capture::Image ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_file(&png, path.c_str())) << path;
  EXPECT_EQ(png.format & PNG_FORMAT_FLAG_ALPHA, 0u);
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
  EXPECT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr));
  capture::Image image{int(png.width), int(png.height), {}};
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    image.pixels.push_back(std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
  }
  return image;
}

class Files : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/capture_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory); }
  std::string directory;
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
  std::string command = std::string(CAPTURE_PATH) + " blobs --frames 0,100..101 --png " + directory +
                        "/png --sheet " + directory + "/sheet.png";
  std::FILE* output = popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, output)) text += buffer;
  EXPECT_EQ(pclose(output), 0);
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

  EXPECT_NE(std::system((std::string(CAPTURE_PATH) + " blobs --frames 1..x 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((std::string(CAPTURE_PATH) + " nothing 2>/dev/null").c_str()), 0);
}

// Peak resident memory of one run of the tool, in bytes; -1 when it failed.
long PeakResidentBytes(const std::vector<std::string>& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    // The sanitizer build keeps freed blocks in quarantine, where they would count too.
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":quarantine_size_mb=0").c_str(), 1);
    if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(CAPTURE_PATH)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(CAPTURE_PATH, argv.data());
    _exit(127);
  }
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
  for (const auto& entry : std::filesystem::directory_iterator(DATA_DIR))
    std::filesystem::copy_file(entry.path(), directory + "/" + entry.path().filename().string());
  std::filesystem::remove(directory + "/glim1.jpg");
  std::filesystem::create_directory(directory + "/glim1.jpg");
  const std::string command =
      std::string(CAPTURE_PATH) + " intro --data " + directory + " --ticks 0 2>" + directory + "/errors";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream errors(directory + "/errors");
  const std::string text{std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text,
            "capture: cannot load the picture \"glim1.jpg\" (looked in " + directory + "): Is a directory\n");
}

}  // namespace
