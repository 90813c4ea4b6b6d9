// Running a program for real in a window on the X server that DISPLAY names, and driving
// it as a person would: find its window, take a screenshot, press a key, wait for it to end.
// Uses xdotool and xwd.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace realwindow {

// Empty when DISPLAY names an X server; otherwise why these tests cannot run.
std::string WhyNoScreen();

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top first
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

class Program {
 public:
  // Starts `path` in `folder` with `environment` ("NAME=value") added to this process's.
  // Its standard error goes to a file that Errors() reads.
  Program(const std::string& path, const std::string& folder, const std::vector<std::string>& environment);
  ~Program();  // kills the program if it still runs
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The X window id of the program's visible window with that title, or "" after the timeout.
  std::string WaitForWindow(const std::string& title, double seconds);
  // True and the exit status when the program ended within the timeout.
  bool WaitForExit(double seconds, int* exitStatus);
  std::string Errors() const;

 private:
  pid_t pid_ = -1;
  std::string errorFile_;
};

Screenshot TakeScreenshot(const std::string& windowId);  // empty on failure
bool PressKey(const std::string& windowId, const std::string& key);

}  // namespace realwindow
