/*
 * Forks, then replaces the child with the command's program, and turns a wait status into a plain
 * number. In the child, a failed folder change or exec ends in _exit, which skips the exit
 * handlers and unflushed stdio buffers copied from the parent.
 */
#include "testing/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace test {

namespace {

[[noreturn]] void FailSystemCall(const char* what) {
  throw std::runtime_error(std::string(what) + " failed");
}

}  // namespace

pid_t StartChild(const Command& command, const std::function<void()>& prepare) {
  const pid_t child = fork();
  if (child < 0) FailSystemCall("fork");
  if (child > 0) return child;
  if (prepare) prepare();
  for (const auto& [name, value] : command.environment) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  // Done before execv, so a relative program path is resolved from the new folder.
  if (!command.folder.empty() && chdir(command.folder.c_str()) != 0) _exit(126);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(command.path.c_str()));
  for (const std::string& argument : command.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(command.path.c_str(), argv.data());
  _exit(127);
}

int ExitStatus(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1; }

}  // namespace test
