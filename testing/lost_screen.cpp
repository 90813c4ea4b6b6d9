/*
 * Starts a program on a private X server, waits for it to draw, ends the server and records how
 * the program ends; a second function repeats this with varied delays and signals and gathers the
 * failures as text. Each run makes a new screen and a new program. The record is judged in the
 * order of the steps, so a run reports only the first one that failed.
 */
#include "testing/lost_screen.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "testing/real_window.h"

namespace test {

LostScreen LoseTheScreenUnder(const Command& command, const std::string& title, int running, int signal) {
  // Made before the program, which inherits its DISPLAY, and so destroyed after it.
  PrivateScreen screen(1024, 768);
  LostScreen lost;
  lost.display = screen.Name();
  if (lost.display.empty()) return lost;
  WindowedProgram program(command);
  // Running means drawing: start-up is over once the window shows anything but black.
  // The window is looked up each time, as making the renderer can make it anew.
  for (int attempt = 0; attempt < 300 && !lost.windowShown; ++attempt) {
    const std::string window = program.WaitForWindow(title, 1);
    const std::optional<Screenshot> shot = window.empty() ? std::nullopt : TakeScreenshot(window);
    for (std::size_t i = 0; shot && i < shot->pixels.size() && !lost.windowShown; ++i)
      lost.windowShown = shot->pixels[i] != 0;
    if (!lost.windowShown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(running));
  // Reached even when no frame ever showed, so that the program's errors are still collected for
  // the report.
  screen.Kill(signal);
  lost.status = program.WaitForExit(30);
  lost.errors = program.Errors();
  return lost;
}

std::string ProblemsLosingTheScreen(const Command& command, const std::string& title, int runs) {
  // With no slash in the path, rfind gives npos, which plus 1 wraps to 0 and keeps the whole path.
  const std::string program = command.path.substr(command.path.rfind('/') + 1);
  if (const char* fewer = std::getenv("LOST_SCREEN_RUNS"); fewer != nullptr && std::atoi(fewer) > 0)
    runs = std::min(runs, std::atoi(fewer));
  std::string problems;
  for (int run = 0; run < runs; ++run) {
    // The delays run 0, 97, 194 and so on, wrapping at a second: run 11 waits 67 ms. Even runs
    // kill the server, odd ones shut it down.
    const LostScreen lost =
        LoseTheScreenUnder(command, title, run * 97 % 1000, run % 2 == 0 ? SIGKILL : SIGTERM);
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

}  // namespace test
