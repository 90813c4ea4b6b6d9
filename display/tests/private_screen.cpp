/*
 * Runs Xvfb as a child process, points DISPLAY at it, and ends it while a program is showing its
 * window, to see how that program ends. The server must be up before the program starts, because
 * the program inherits DISPLAY from this process. One function makes a single such run and records
 * the outcome; another repeats it with varying moments and signals and reports what went wrong as
 * text.
 */
#include "display/tests/private_screen.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "display/tests/real_window.h"

namespace realwindow {

PrivateScreen::PrivateScreen() {
  if (const char* display = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    oldDisplay_ = display;
  }
  // A server that has given its number may still refuse a client now and then when many
  // come and go at once: such a one is replaced.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (Start() && WhyNoScreen().empty()) return;
    // Start can fail with its child still running, so the child is ended here too. The cleared
    // name is what tells callers that no attempt worked.
    Kill();
    name_.clear();
  }
}

bool PrivateScreen::Start() {
  int ready[2];
  if (pipe(ready) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // If this process kept the write end open, the read below would not see end of file when Xvfb
  // fails to start. The 10 s limit applies to each byte, not to the whole number.
  close(ready[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) return false;
  name_ = ":" + number;
  setenv("DISPLAY", name_.c_str(), 1);
  return true;
}

void PrivateScreen::Kill(int signal) {
  // Kill may come twice, from a caller and then from the destructor, and kill with pid -1 would
  // signal every process this one is allowed to signal.
  if (pid_ <= 0) return;
  kill(pid_, signal);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

PrivateScreen::~PrivateScreen() {
  Kill();
  if (hadDisplay_)
    setenv("DISPLAY", oldDisplay_.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

LostScreen LoseTheScreenUnder(const std::string& path, const std::string& folder,
                              const std::map<std::string, std::string>& environment, const std::string& title,
                              int running, int signal) {
  PrivateScreen screen;
  LostScreen lost;
  lost.display = screen.Name();
  if (lost.display.empty()) return lost;
  Program program(path, folder, environment);
  // Running means drawing: start-up is over once the window shows anything but black.
  // The window is looked up each time, as making the renderer can make it anew.
  for (int attempt = 0; attempt < 300 && !lost.windowShown; ++attempt) {
    const std::string window = program.WaitForWindow(title, 1);
    const std::optional<Screenshot> shot = window.empty() ? std::nullopt : TakeScreenshot(window);
    // TakeScreenshot clears the top byte, so a non-zero pixel is a non-black one. A failed
    // screenshot has no pixels and counts as nothing shown yet.
    for (std::size_t i = 0; shot && i < shot->pixels.size() && !lost.windowShown; ++i)
      lost.windowShown = shot->pixels[i] != 0;
    if (!lost.windowShown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(running));
  screen.Kill(signal);
  lost.status = program.WaitForExit(30);
  lost.errors = program.Errors();
  return lost;
}

std::string ProblemsLosingTheScreen(const std::string& path, const std::string& folder,
                                    const std::map<std::string, std::string>& environment,
                                    const std::string& title, int runs) {
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name.
  const std::string program = path.substr(path.rfind('/') + 1);
  std::string problems;
  for (int run = 0; run < runs; ++run) {
    // Steps of 97 ms spread the moments: runs 0, 1 and 2 wait 0, 97 and 194 ms, and run 11 wraps
    // round to 67.
    const LostScreen lost = LoseTheScreenUnder(path, folder, environment, title, run * 97 % 1000,
                                               run % 2 == 0 ? SIGKILL : SIGTERM);
    const std::string expected =
        program + ": lost the connection to the screen (DISPLAY=" + lost.display + ")\n";
    const std::string said = "run " + std::to_string(run) + ": ";
    if (lost.display.empty())
      problems += said + "Xvfb did not start\n";
    else if (!lost.windowShown)
      problems += said + "no frame showed; errors: " + lost.errors;
    else if (!lost.status)
      problems += said + "still running 30 s after the screen went\n";
    else if (*lost.status != 1 || lost.errors != expected)
      problems += said + "status " + std::to_string(*lost.status) + ", errors: \"" + lost.errors + "\"\n";
  }
  return problems;
}

}  // namespace realwindow
