/*
 * Builds the help text by joining the program's own text, the shared keys, whatever SettingsHelp
 * returns and the exit statuses, in that order.
 */
#include "display/demo_help.h"

#include "display/settings.h"

namespace display {

std::string DemoHelp(const std::string& programText) {
  return programText +
         "\n"
         "Keys:\n"
         "  Escape          end the program\n"
         "  Alt+Enter, F11  switch between full screen and a window\n"
         "\n" +
         SettingsHelp() +
         "\n"
         "Exit status: 0 after Escape or closing the window; 1 when the screen, the window or a\n"
         "file it needs cannot be had (with a message).\n";
}

}  // namespace display
