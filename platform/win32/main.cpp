// The process entry point: answers --help and --version itself, and otherwise starts the
// program's WinMain, which reads no command line, and returns its result as the exit status.
#include <SDL.h>

#include "platform/files/binary_output.h"
#include "platform/win32/parent_console.h"
#include "platform/win32/program_help.h"
#include "platform/win32/sanitizer_support.h"
#include "platform/win32/state.h"

int main(int argc, char** argv) {
  win32::UseParentConsole();
  files::WriteStandardOutputAsBytes();
  if (auto answered = cli::AnswerHelpOrVersion(win32::ThisProgram, argc, argv)) {
    return *answered;
  }
  win32::State().programIcon = win32::ThisProgramIcon;
  char noCommandLine[] = "";
  int status = WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT);
  if (win32::State().videoStarted) {
    win32::KeepGraphicsDriversForLeakReport();
    SDL_Quit();
  }
  return status;
}
