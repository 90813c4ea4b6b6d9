#include "testing/real_window.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace test {

namespace {

using Clock = std::chrono::steady_clock;

// Output of a shell command, or nothing when it fails.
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

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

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
  const std::uint32_t headerSize = BigEndian(data, 0);
  const std::uint32_t format = BigEndian(data, 8);
  Screenshot shot;
  shot.width = int(BigEndian(data, 16));
  shot.height = int(BigEndian(data, 20));
  const std::uint32_t byteOrder = BigEndian(data, 28);  // 0: least significant byte first
  const std::uint32_t bitsPerPixel = BigEndian(data, 44);
  const std::uint32_t bytesPerLine = BigEndian(data, 48);
  const std::uint32_t masks[3] = {BigEndian(data, 56), BigEndian(data, 60), BigEndian(data, 64)};
  const std::uint32_t colours = BigEndian(data, 76);
  const std::size_t start = headerSize + std::size_t(colours) * 12;
  if (format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32) ||
      data.size() < start + std::size_t(bytesPerLine) * shot.height) {
    return std::nullopt;
  }
  const int bytes = int(bitsPerPixel / 8);
  shot.pixels.reserve(std::size_t(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const std::size_t at = start + std::size_t(y) * bytesPerLine + std::size_t(x) * bytes;
      std::uint32_t value = 0;
      for (int b = 0; b < bytes; ++b) {
        const std::uint32_t byte = std::uint8_t(data[at + b]);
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

// Whether the X server that DISPLAY names answers.
bool ScreenAnswers() { return Shell("xdotool getdisplaygeometry 2>/dev/null").has_value(); }

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

std::optional<std::pair<int, int>> ScreenSize() {
  std::istringstream geometry(Shell("xdotool getdisplaygeometry 2>/dev/null").value_or(""));
  std::pair<int, int> size;
  if (geometry >> size.first >> size.second) return size;
  return std::nullopt;
}

WindowedProgram::WindowedProgram(const Command& command) {
  char pattern[] = "/tmp/real-window-errors-XXXXXX";
  const int errors = mkstemp(pattern);
  errorFile_ = pattern;
  pid_ = StartChild(command, [&] {
    dup2(errors, STDERR_FILENO);
    if (!std::freopen("/dev/null", "r", stdin) || !std::freopen("/dev/null", "w", stdout)) _exit(126);
  });
  close(errors);
}

WindowedProgram::~WindowedProgram() {
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::remove(errorFile_.c_str());
}

std::string WindowedProgram::WaitForWindow(const std::string& title, double seconds) {
  for (const auto end = After(seconds); Clock::now() < end;) {
    const auto found = Shell("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " --name '^" +
                             title + "$' 2>/dev/null");
    std::istringstream ids(found.value_or(""));
    std::string id;
    if (ids >> id) return id;
    if (WaitForExit(0.1)) return "";
  }
  return "";
}

std::optional<int> WindowedProgram::WaitForExit(double seconds) {
  for (const auto end = After(seconds); !status_;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = ExitStatus(status);
    } else if (Clock::now() >= end) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  return status_;
}

std::string WindowedProgram::Errors() const {
  std::ifstream file(errorFile_, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

PrivateScreen::PrivateScreen(int width, int height)
    : previousDisplay_(Variable("DISPLAY")), previousWayland_(Variable("WAYLAND_DISPLAY")) {
  unsetenv("WAYLAND_DISPLAY");
  // A server that gave its number but does not answer is replaced.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (Start(width, height) && ScreenAnswers()) return;
    Kill(SIGKILL);
    display_.clear();
  }
  unsetenv("DISPLAY");  // never the screen the test was started from
}

bool PrivateScreen::Start(int width, int height) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    // Xvfb picks a free display number and writes it to the descriptor named once it
    // accepts connections.
    close(ends[0]);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string descriptor = std::to_string(ends[1]);
    // No reset when the last client leaves: a program's start-up may close a connection
    // and open the next one at once, which a resetting server would refuse.
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[1]);
  std::string number;
  pollfd wait{ends[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) == 1 && read(ends[0], &c, 1) == 1 && c != '\n') number += c;
  close(ends[0]);
  if (number.empty()) return false;
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  return true;
}

void PrivateScreen::Kill(int signal) {
  if (pid_ <= 0) return;
  kill(pid_, signal);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  // A server killed outright leaves its lock file and socket behind, and two servers
  // starting at once could both take such a stale number.
  if (signal == SIGKILL && !display_.empty()) {
    const std::string number = display_.substr(1);
    std::remove(("/tmp/.X" + number + "-lock").c_str());
    std::remove(("/tmp/.X11-unix/X" + number).c_str());
  }
}

PrivateScreen::~PrivateScreen() {
  Kill(SIGTERM);
  Restore("DISPLAY", previousDisplay_);
  Restore("WAYLAND_DISPLAY", previousWayland_);
}

std::optional<Screenshot> TakeScreenshot(const std::string& windowId) {
  const auto dump = Shell("xwd -silent -id " + windowId + " 2>/dev/null");
  return dump ? ParseXwd(*dump) : std::nullopt;
}

bool PressKey(const std::string& windowId, const std::string& key) {
  if (!Shell("xdotool keydown --window " + windowId + " " + key).has_value()) return false;
  // A program that ends on the press may have closed its window before the release. The
  // press may have gone through the server's keyboard (xdotool does so for the focused
  // window), so the key is then released there, not left held down for the next program.
  if (!Shell("xdotool keyup --window " + windowId + " " + key + " 2>/dev/null")) {
    Shell("xdotool keyup " + key + " 2>/dev/null");
  }
  return true;
}

}  // namespace test
