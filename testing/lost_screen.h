// Taking the X server away under a running program, on a private screen.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>

#include "testing/child_process.h"

namespace test {

// What a program did when its screen went away while it was showing its window.
struct LostScreen {
  std::string display;        // the private screen's name
  bool windowShown = false;   // its window showed a frame
  std::optional<int> status;  // empty when it was still running long after
  std::string errors;         // its standard error
};

// Starts the command (as WindowedProgram does) on a private screen, waits until its window with
// that title shows a frame, lets it run for `running` milliseconds more, ends the screen
// with `signal`, and waits for the program to end.
LostScreen LoseTheScreenUnder(const Command& command, const std::string& title, int running, int signal);

// Loses the screen under the program `runs` times, at moments from 0 to 1 s into its frames,
// by SIGKILL and SIGTERM in turn. Empty when every run ended with status 1 and exactly the
// one line "<program>: lost the connection to the screen (DISPLAY=...)"; else what went wrong.
// LOST_SCREEN_RUNS=N runs at most N: the sanitizer build's preset asks for 2, a kill and a
// shutdown, which show all that the sanitizers can find there; the many moments are the
// release build's check.
std::string ProblemsLosingTheScreen(const Command& command, const std::string& title, int runs);

}  // namespace test
