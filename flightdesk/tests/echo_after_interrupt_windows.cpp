// Run on a console by scripts/windows-flightdesk-check: turns the echo off as the password
// prompt does, takes a Ctrl+C, and says whether the console's echo was back after it.
// Exit status 0 when it was, 1 when not, 2 without a console.
#include <windows.h>

#include <atomic>
#include <cstdio>

#include "flightdesk/echo_off.h"

namespace {

std::atomic<bool> interrupted;

// Registered before the guard's handler, so it runs after it; it keeps the program going
// where the system's handler would end it.
BOOL WINAPI keepRunning(DWORD) {
  interrupted = true;
  return TRUE;
}

bool echoes(HANDLE console) {
  DWORD mode = 0;
  return GetConsoleMode(console, &mode) && (mode & ENABLE_ECHO_INPUT);
}

}  // namespace

int main() {
  const HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
  if (!inputIsTerminal()) {
    std::puts("standard input is not a console");
    return 2;
  }
  SetConsoleCtrlHandler(keepRunning, TRUE);
  bool silenced = false;
  {
    const EchoOff guard;
    silenced = !echoes(console);
    std::puts("press Ctrl+C, then Enter");
    std::fflush(stdout);
    // Windows ends the read at the Ctrl+C, Wine at the Enter after it.
    char typed[64];
    DWORD count = 0;
    ReadFile(console, typed, sizeof typed, &count, nullptr);
    for (int wait = 0; wait < 300 && !interrupted; ++wait) Sleep(10);
    const bool restored = interrupted && echoes(console);
    std::printf("silenced %d, interrupted %d, echo back %d\n", silenced, interrupted.load(), restored);
    if (!silenced || !restored) return 1;
  }
  return 0;
}
