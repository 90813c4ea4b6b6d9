// Starting a child process with a POSIX fork, for tests that give it a terminal or other
// streams of their own; running a program to its end is in run_program.h.
#pragma once

#include <sys/types.h>

#include <functional>

#include "testing/run_program.h"

namespace test {

// Forks a child that calls `prepare` (to give it its standard streams), changes its
// environment and folder as the command says and executes the program: exit status 126 when
// the folder is missing, 127 when the program cannot be executed. Returns the child's id.
pid_t StartChild(const Command& command, const std::function<void()>& prepare);

// What waitpid reported, as an exit status; -1 when a signal ended the child.
int ExitStatus(int waitStatus);

}  // namespace test
