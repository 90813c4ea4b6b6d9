// What every program and tool of the project answers on its command line before doing
// anything else: --help (or -h) and --version, on standard output with status 0 (1 when
// standard output does not take them); and how
// a tool refuses a command line it does not understand: one line on standard error, status 2.
#pragma once

#include <optional>
#include <string>

namespace cli {

struct Program {
  const char* name;   // as typed: "make-song"
  const char* usage;  // the whole --help text, ending in a line end
};

// Looks at every argument before a "--": --help or -h prints the usage, --version prints
// "<name> <version>", then closes standard output. Returns the exit status when it
// answered, nothing otherwise.
std::optional<int> AnswerHelpOrVersion(const Program& program, int argc, char** argv);

// True for "-x" and "--xyz": an argument that is meant as an option ("-" alone is not).
bool LooksLikeOption(const std::string& argument);

// Prints "<name>: <message> (see <name> --help)" on standard error; returns 2.
int RefuseCommandLine(const Program& program, const std::string& message);

}  // namespace cli
