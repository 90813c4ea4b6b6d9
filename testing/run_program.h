// Running a program from a test to its end through pipes, on every system.
#pragma once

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

struct ProgramResult {
  std::string out;
  std::string err;
  int exitStatus = -1;  // -1 when a signal ended it
};

// Runs the program to its end with `input` on its standard input through a pipe (the
// program may stop reading early) and collects both outputs. A program that cannot be
// started gives exit status 127 (126 when the folder is missing).
ProgramResult RunProgram(const Command& command, const std::string& input = "");

}  // namespace test
