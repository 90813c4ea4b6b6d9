// What `quovablobs --help` says; the layer's main adds the keys and display settings.
#include "platform/win32/program_help.h"

const cli::Program win32::ThisProgram{
    "quovablobs",
    "usage: quovablobs\n"
    "\n"
    "Ten bobbing metaballs on a full-screen 640 x 480 display. It reads no\n"
    "files and no other command-line arguments.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"};
