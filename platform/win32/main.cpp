// The process entry point: answers --help and --version itself, and otherwise starts the
// program's WinMain, which reads no command line, and returns its result as the exit status.
#include <SDL.h>

#include <string>

#include "platform/files/binary_output.h"
#include "platform/win32/parent_console.h"
#include "platform/win32/program_help.h"
#include "platform/win32/sanitizer_support.h"
#include "platform/win32/state.h"

namespace {

constexpr char KeysAndSettings[] =
    "\n"
    "Keys:\n"
    "  Escape          end the program\n"
    "  Alt+Enter, F11  switch between full screen and a window\n"
    "\n"
    "Settings (environment variables):\n"
    "  VORNGFX_WINDOWED=1                   a resizable window instead of full screen\n"
    "  VORNGFX_FILTER=sharp|nearest|linear  how the frame is enlarged: crisp square pixels with\n"
    "                                       smoothed edges (default), uneven unfiltered pixels,\n"
    "                                       or smooth\n"
    "  VORNGFX_SCALE=fit|integer            fill the screen (default) or whole factors only\n"
    "  VORNGFX_VSYNC=0                      present without waiting for the screen's refresh\n"
    "  VORNGFX_DISPLAY=N                    the monitor to use, counted from 0\n"
    "\n"
    "Exit status: 0 after Escape or closing the window; 1 when the screen, the window or a\n"
    "file it needs cannot be had (with a message).\n";

}  // namespace

int main(int argc, char** argv) {
  win32::UseParentConsole();
  files::WriteStandardOutputAsBytes();
  const std::string usage = std::string(win32::ThisProgram.usage) + KeysAndSettings;
  if (auto answered = cli::AnswerHelpOrVersion({win32::ThisProgram.name, usage.c_str()}, argc, argv)) {
    return *answered;
  }
  char noCommandLine[] = "";
  int status = WinMain(nullptr, nullptr, noCommandLine, SW_SHOWDEFAULT);
  if (win32::State().videoStarted) {
    win32::KeepGraphicsDriversForLeakReport();
    SDL_Quit();
  }
  return status;
}
