// The process entry point: hands the command line to the program's WinMain and returns
// its result as the exit status.
#include <SDL.h>

#include <string>

#include "platform/win32/sanitizer_support.h"
#include "platform/win32/state.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  int status = WinMain(nullptr, nullptr, commandLine.data(), SW_SHOWDEFAULT);
  if (win32::State().videoStarted) {
    win32::KeepGraphicsDriversForLeakReport();
    SDL_Quit();
  }
  return status;
}
