// What `quovaintro --help` says; the layer's main adds the keys and display settings.
#include "platform/win32/program_help.h"

const cli::Program win32::ThisProgram{
    "quovaintro",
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
    "                        a missing picture stops it with a message\n"};
