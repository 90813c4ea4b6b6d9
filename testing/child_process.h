// Running programs from tests: one way to start a child with its arguments, environment and
// folder, and one way to run a program to its end through pipes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Changes to a child's environment, in order: a value sets the variable, Unset removes it.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;
inline constexpr std::nullopt_t Unset = std::nullopt;

struct Command {
  std::string path;
  std::vector<std::string> arguments = {};  // after the program's own name
  Environment environment = {};
  std::string folder = {};  // where it starts; empty: where the test runs
};

// Forks a child that calls `prepare` (to give it its standard streams), changes its
// environment and folder as the command says and executes the program: exit status 126 when
// the folder is missing, 127 when the program cannot be executed. Returns the child's id.
pid_t StartChild(const Command& command, const std::function<void()>& prepare);

// What waitpid reported, as an exit status; -1 when a signal ended the child.
int ExitStatus(int waitStatus);

struct ProgramResult {
  std::string out;
  std::string err;
  int exitStatus = -1;  // -1 when a signal ended it
};

// Runs the program to its end with `input` on its standard input through a pipe (the
// program may stop reading early) and collects both outputs.
ProgramResult RunProgram(const Command& command, const std::string& input = "");

}  // namespace test
