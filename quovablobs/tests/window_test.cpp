// The real program in a real window: started on the X server named by DISPLAY (make test
// runs the tests under xvfb-run), looked at with xwd and driven with xdotool.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Output of a shell command, or nullopt when it fails.
std::optional<std::string> Shell(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

// The program, started with some variables of the environment changed (an empty value
// removes the variable) and its standard error going to a file.
class Program {
 public:
  Program(const std::map<std::string, std::string>& environment, const std::string& errorFile) {
    pid_ = fork();
    if (pid_ == 0) {
      // In the sanitizer build: the system's GL driver and D-Bus library, which SDL loads
      // and unloads again, leave blocks behind that the leak check cannot name. Our own
      // code is leak-checked by the headless tests.
      std::string sanitizer = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
      setenv("ASAN_OPTIONS", (sanitizer + (sanitizer.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
      for (const auto& [name, value] : environment) {
        if (value.empty()) unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
      }
      if (!std::freopen(errorFile.c_str(), "w", stderr)) _exit(127);
      execl(QUOVABLOBS_PATH, QUOVABLOBS_PATH, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // The exit status, if the program ends within `limit`.
  std::optional<int> WaitForExit(Clock::duration limit) {
    auto deadline = Clock::now() + limit;
    while (!status_ && Clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        std::this_thread::sleep_for(20ms);
      }
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

std::uint32_t BigEndian(const std::string& data, std::size_t offset) {
  auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(data[offset + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

int Shift(std::uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// An X window dump in Z format, 24 or 32 bits per pixel: a header of 32-bit big-endian
// fields, the window name, the colour map, then the rows.
std::optional<Screenshot> ParseXwd(const std::string& data) {
  if (data.size() < 100) return std::nullopt;
  std::uint32_t headerSize = BigEndian(data, 0);
  std::uint32_t format = BigEndian(data, 8);
  Screenshot shot;
  shot.width = int(BigEndian(data, 16));
  shot.height = int(BigEndian(data, 20));
  std::uint32_t byteOrder = BigEndian(data, 28);  // 0: least significant byte first
  std::uint32_t bitsPerPixel = BigEndian(data, 44);
  std::uint32_t bytesPerLine = BigEndian(data, 48);
  std::uint32_t masks[3] = {BigEndian(data, 56), BigEndian(data, 60), BigEndian(data, 64)};
  std::uint32_t colours = BigEndian(data, 76);
  std::size_t start = headerSize + std::size_t(colours) * 12;
  if (format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32) ||
      data.size() < start + std::size_t(bytesPerLine) * shot.height) {
    return std::nullopt;
  }
  int bytes = int(bitsPerPixel / 8);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      std::size_t at = start + std::size_t(y) * bytesPerLine + std::size_t(x) * bytes;
      std::uint32_t value = 0;
      for (int b = 0; b < bytes; ++b) {
        std::uint32_t byte = std::uint8_t(data[at + b]);
        value |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (bytes - 1 - b));
      }
      std::uint32_t pixel = 0;
      for (int channel = 0; channel < 3; ++channel) {
        pixel |= ((value & masks[channel]) >> Shift(masks[channel]) & 0xFF) << (16 - 8 * channel);
      }
      shot.pixels.push_back(pixel);
    }
  }
  return shot;
}

std::string TempFile(const std::string& name) {
  return testing::TempDir() + "/quovablobs_window_test_" + std::to_string(getpid()) + "_" + name;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(RealWindow, ShowsBlueBlobsFullScreenAndEndsOnEscape) {
  const char* display = std::getenv("DISPLAY");
  ASSERT_TRUE(display != nullptr && *display != '\0')
      << "DISPLAY is not set: this test needs an X server; run it under xvfb-run -a (make test does)";
  std::string errors = TempFile("stderr");
  Program program({{"VORNGFX_WINDOWED", ""}}, errors);

  // Frames keep coming; the first look may be at a window not yet drawn, or at one that
  // SDL is about to replace with a new one when it sets up presenting.
  std::string window;
  std::optional<Screenshot> shot;
  int blue = 0;
  for (auto deadline = Clock::now() + 20s; blue == 0 && Clock::now() < deadline;) {
    auto found = Shell("xdotool search --name '^Simple Window \\.\\.\\.ayta$' 2>/dev/null");
    window = found && !found->empty() ? found->substr(0, found->find('\n')) : "";
    auto dump = window.empty() ? std::nullopt : Shell("xwd -silent -id " + window + " 2>/dev/null");
    shot = dump ? ParseXwd(*dump) : std::nullopt;
    blue = 0;
    if (shot) {
      for (std::uint32_t pixel : shot->pixels) blue += (pixel & 0xFF) != 0;
    }
    if (blue == 0) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(window.empty()) << "no window titled \"Simple Window ...ayta\" appeared; the program said: "
                               << ReadFile(errors);
  ASSERT_TRUE(shot.has_value()) << "xwd gave no readable dump of window " << window;
  EXPECT_GT(blue, 1000) << "no blue blobs in the window";
  int redOrGreen = 0;
  for (std::uint32_t pixel : shot->pixels) redOrGreen += (pixel & 0xFFFF00) != 0;
  EXPECT_EQ(redOrGreen, 0) << "the blobs are shades of blue only";

  // Full screen: the window covers the screen, and the 640 x 480 frame sits in its middle
  // with black bars where the screen is larger.
  auto screen = Shell("xdotool getdisplaygeometry");
  ASSERT_TRUE(screen.has_value());
  int screenWidth = 0;
  int screenHeight = 0;
  std::istringstream(*screen) >> screenWidth >> screenHeight;
  EXPECT_EQ(shot->width, screenWidth);
  EXPECT_EQ(shot->height, screenHeight);
  if (screenWidth > 640) {
    EXPECT_EQ(shot->pixels[0], 0u) << "the bar at the left is black";
  }

  ASSERT_TRUE(Shell("xdotool key --window " + window + " Escape").has_value());
  std::optional<int> status = program.WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "still running 5 s after Escape";
  EXPECT_EQ(*status, 0) << ReadFile(errors);
  std::remove(errors.c_str());
}

TEST(RealWindow, WithoutAScreenStopsWithOneMessage) {
  std::string errors = TempFile("stderr-noscreen");
  Program program({{"DISPLAY", ":65000"}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}, errors);
  std::optional<int> status = program.WaitForExit(10s);
  ASSERT_TRUE(status.has_value()) << "still running without a screen";
  EXPECT_EQ(*status, 1);
  std::string message = ReadFile(errors);
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_EQ(message.rfind("quovablobs: cannot open the screen (DISPLAY=:65000)", 0), 0u) << message;
  std::remove(errors.c_str());
}

}  // namespace
