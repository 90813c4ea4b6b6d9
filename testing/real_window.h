// Running a program for real in a window on an X server of the test's own, and driving it
// as a person would: find its window, take a screenshot, press a key, wait for it to end.
// Uses Xvfb, xdotool and xwd. A test never uses the screen it was started from: the
// person's desktop.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testing/child_process.h"

namespace test {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top first
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// The screen's size in pixels, as the X server reports it.
std::optional<std::pair<int, int>> ScreenSize();

class WindowedProgram {
 public:
  // Starts the command with nothing on its standard input and output; its standard error
  // goes to a file that Errors() reads.
  explicit WindowedProgram(const Command& command);
  ~WindowedProgram();  // kills the program if it still runs
  WindowedProgram(const WindowedProgram&) = delete;
  WindowedProgram& operator=(const WindowedProgram&) = delete;

  // The X window id of the program's visible window with exactly that title, or "" when
  // none shows within the time.
  std::string WaitForWindow(const std::string& title, double seconds);
  // The exit status (-1 when a signal ended it), if the program ends within the time.
  std::optional<int> WaitForExit(double seconds);
  std::string Errors() const;
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string errorFile_;
};

// An X server of its own with one screen of the given size, for every test that runs a
// program in a window: Xvfb, named in this process's DISPLAY (and so for every program it
// starts) while the object lives, with WAYLAND_DISPLAY unset, so that nothing reaches the
// desktop the test was started from. Also a screen the test can take away.
class PrivateScreen {
 public:
  PrivateScreen(int width, int height);
  ~PrivateScreen();
  PrivateScreen(const PrivateScreen&) = delete;
  PrivateScreen& operator=(const PrivateScreen&) = delete;
  bool Started() const { return !display_.empty(); }
  const std::string& Name() const { return display_; }  // ":N"

  // Ends the server: SIGKILL as a crash takes it away, SIGTERM as a shutdown does.
  void Kill(int signal);

 private:
  bool Start(int width, int height);

  pid_t pid_ = -1;
  std::string display_;  // ":N"
  // The variables it replaced, to put back.
  std::optional<std::string> previousDisplay_;
  std::optional<std::string> previousWayland_;
};

std::optional<Screenshot> TakeScreenshot(const std::string& windowId);
// Sends the key to that window itself, so tests on one X server keep their keys apart;
// true when the press reached the window (the release may find it closed).
bool PressKey(const std::string& windowId, const std::string& key);

}  // namespace test
