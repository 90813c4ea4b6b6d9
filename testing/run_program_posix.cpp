/*
 * Runs a command with pipes as its three standard streams and returns its outputs and exit status.
 * A single poll loop feeds the input and collects both outputs until each output reaches its end;
 * only then is the child waited for.
 */
#include "testing/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "testing/child_process.h"

namespace test {

namespace {

[[noreturn]] void FailSystemCall(const char* what) {
  throw std::runtime_error(std::string(what) + " failed");
}

void MakePipe(int ends[2]) {
  // Close-on-exec removes the original pipe ends from the started program, while the dup2 copies
  // stay open. Otherwise it would hold the write end of its own input and never see that input
  // end.
  if (pipe2(ends, O_CLOEXEC) != 0) FailSystemCall("pipe2");
}

}  // namespace

ProgramResult RunProgram(const Command& command, const std::string& input) {
  int in[2], out[2], err[2];
  MakePipe(in);
  MakePipe(out);
  MakePipe(err);
  const pid_t child = StartChild(command, [&] {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
  });
  // While this process held a write end of an output pipe, reading that pipe would never reach its
  // end.
  close(in[0]);
  close(out[1]);
  close(err[1]);

  // The program may stop reading at any point; a write into a closed pipe then fails
  // quietly instead of killing the test.
  signal(SIGPIPE, SIG_IGN);
  ProgramResult result;
  std::size_t written = 0;
  int inputEnd = in[1];
  if (input.empty()) {
    close(inputEnd);
    inputEnd = -1;
  }
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    // poll ignores a negative descriptor and reports no events for it, so a closed output keeps
    // its place in the array.
    pollfd fds[3] = {
        {outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}, {inputEnd, POLLOUT, 0}};
    if (poll(fds, inputEnd >= 0 ? 3 : 2, -1) < 0) {
      if (errno == EINTR) continue;
      FailSystemCall("poll");
    }
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      // A hang-up can arrive without POLLIN, and the read of 0 bytes that follows is what marks
      // the output closed.
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
      if (count > 0)
        (i == 0 ? result.out : result.err).append(buffer, std::size_t(count));
      else
        (i == 0 ? outOpen : errOpen) = false;
    }
    if (inputEnd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t count = write(inputEnd, input.data() + written, input.size() - written);
      if (count > 0) written += std::size_t(count);
      if (count < 0 || written == input.size()) {
        close(inputEnd);
        inputEnd = -1;
      }
    }
  }
  // A program may close both outputs with input still unsent; closing this end before waitpid lets
  // it see the end of its input.
  if (inputEnd >= 0) close(inputEnd);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.exitStatus = ExitStatus(status);
  return result;
}

}  // namespace test
