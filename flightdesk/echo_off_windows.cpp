#include "flightdesk/echo_off.h"

#include <windows.h>

#include <atomic>

namespace {

// Read by the console's control handler, which runs on a thread of its own; only one
// guard is active at a time.
HANDLE consoleInput;
DWORD savedMode;
std::atomic<bool> silenced;

void restoreConsole() {
  if (silenced.exchange(false)) SetConsoleMode(consoleInput, savedMode);
}

// Ctrl+C, Ctrl+Break, closing the console, logging off, shutting down: the echo comes
// back first, then the next handler (in the end the system's, which ends the program)
// takes the event as before.
BOOL WINAPI restoreOnControl(DWORD) {
  restoreConsole();
  return FALSE;
}

}  // namespace

bool inputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

EchoOff::EchoOff() {
  consoleInput = GetStdHandle(STD_INPUT_HANDLE);
  if (!GetConsoleMode(consoleInput, &savedMode)) return;
  active = true;
  SetConsoleCtrlHandler(restoreOnControl, TRUE);
  silenced = true;
  // Line input stays on: the line is still edited and ends with Enter, only unseen.
  SetConsoleMode(consoleInput, savedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
}

EchoOff::~EchoOff() {
  if (!active) return;
  restoreConsole();
  SetConsoleCtrlHandler(restoreOnControl, FALSE);
}
