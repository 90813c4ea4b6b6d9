/*
 * Handles the arguments that the programs share, before their own parsing. A caller returns at
 * once when AnswerHelpOrVersion gives a status, since standard output is closed by then.
 */
#include "cli/command_line.h"

#include <cstdio>
#include <cstring>

#include "cli/standard_output.h"
#include "cli/version.h"

namespace cli {

std::optional<int> AnswerHelpOrVersion(const Program& program, int argc, char** argv) {
  // The first match decides: "--version --help" prints only the version.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(program.usage, stdout);
      return FinishStandardOutput(program.name) ? 0 : 1;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", program.name, ProjectVersion);
      return FinishStandardOutput(program.name) ? 0 : 1;
    }
  }
  return std::nullopt;
}

// A negative number such as "-5" counts as an option too, and so does "--".
bool LooksLikeOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

int RefuseCommandLine(const Program& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s (see %s --help)\n", program.name, message.c_str(), program.name);
  return 2;
}

}  // namespace cli
