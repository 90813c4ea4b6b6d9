// An X server of a test's own, which the test can take away under a running program.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <map>
#include <optional>
#include <string>

namespace realwindow {

// Starts Xvfb on a free display and names it in this process's DISPLAY, so that programs
// started afterwards and the window helpers use it; the old DISPLAY comes back at the end.
class PrivateScreen {
 public:
  PrivateScreen();
  ~PrivateScreen();
  PrivateScreen(const PrivateScreen&) = delete;
  PrivateScreen& operator=(const PrivateScreen&) = delete;

  const std::string& Name() const { return name_; }  // ":N", empty when Xvfb did not start
  // Ends the server: SIGKILL as a crash takes it away, SIGTERM as a shutdown does.
  void Kill(int signal = SIGKILL);

 private:
  bool Start();

  pid_t pid_ = -1;
  std::string name_;
  std::string oldDisplay_;
  bool hadDisplay_ = false;
};

// What a program did when its screen went away while it was showing its window.
struct LostScreen {
  std::string display;        // the private screen's name
  bool windowShown = false;   // its window showed a frame
  std::optional<int> status;  // empty when it was still running long after
  std::string errors;         // its standard error
};

// Starts the program (as Program does) on a private screen, waits until its window with
// that title shows a frame, lets it run for `running` milliseconds more, ends the screen
// with `signal`, and waits for the program to end.
LostScreen LoseTheScreenUnder(const std::string& path, const std::string& folder,
                              const std::map<std::string, std::string>& environment, const std::string& title,
                              int running, int signal);

// Loses the screen under the program `runs` times, at moments from 0 to 1 s into its frames,
// by SIGKILL and SIGTERM in turn. Empty when every run ended with status 1 and exactly the
// one line "<program>: lost the connection to the screen (DISPLAY=...)"; else what went wrong.
std::string ProblemsLosingTheScreen(const std::string& path, const std::string& folder,
                                    const std::map<std::string, std::string>& environment,
                                    const std::string& title, int runs);

}  // namespace realwindow
