// What `quovablobs --help` says; the display adds the keys, its settings and the exit status.
#include <string>

#include "display/demo_help.h"
#include "platform/win32/program_help.h"

namespace {

const std::string Text = display::DemoHelp(
    "usage: quovablobs\n"
    "\n"
    "Ten bobbing metaballs on a full-screen 640 x 480 display. It reads no\n"
    "files and no other command-line arguments.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n");

}  // namespace

const cli::Program win32::ThisProgram{"quovablobs", Text.c_str()};
