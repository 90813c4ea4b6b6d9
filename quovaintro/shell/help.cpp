// What `quovaintro --help` says; the display adds the keys, its settings and the exit status.
#include <string>

#include "display/demo_help.h"
#include "platform/win32/program_help.h"

namespace {

// Must stay defined above ThisProgram: objects at namespace scope in one file are initialised in
// order of definition, and ThisProgram's initialiser already calls Text.c_str().
const std::string Text = display::DemoHelp(
    "usage: quovaintro\n"
    "\n"
    "A full-screen 800 x 600 intro with module music. It reads its five pictures\n"
    "(invites.jpg, glim1.jpg, glim2.jpg, glim3.jpg, scroller.jpg) and its song from the\n"
    "working directory; start it there, or through the quova-intro launcher when installed.\n"
    "It reads no other command-line arguments.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"
    "\n"
    "Files and settings:\n"
    "  QUOVAINTRO_SONG=FILE  the song (default quova.mod); a missing song leaves it silent,\n"
    "                        a missing picture stops it with a message\n");

}  // namespace

// The pointer passed here belongs to Text, which is const and lives until static destruction, so
// it stays valid while the program runs.
const cli::Program win32::ThisProgram{"quovaintro", Text.c_str()};
