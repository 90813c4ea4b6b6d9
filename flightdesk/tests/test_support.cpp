#include "flightdesk/tests/test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "flightdesk/password_hash.h"

namespace {

[[noreturn]] void failSystemCall(const char* what) {
  throw std::runtime_error(std::string(what) + " failed");
}

void makePipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) failSystemCall("pipe2");
}

[[noreturn]] void execChild(const std::string& path, const std::vector<std::string>& args,
                            const std::vector<EnvironmentChange>& environment) {
  for (const auto& [name, value] : environment) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  _exit(127);
}

}  // namespace

ProgramResult runProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::string& input, const std::vector<EnvironmentChange>& environment) {
  int in[2], out[2], err[2];
  makePipe(in);
  makePipe(out);
  makePipe(err);
  const pid_t child = fork();
  if (child < 0) failSystemCall("fork");
  if (child == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execChild(path, args, environment);
  }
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
    pollfd fds[3] = {
        {outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}, {inputEnd, POLLOUT, 0}};
    if (poll(fds, inputEnd >= 0 ? 3 : 2, -1) < 0) {
      if (errno == EINTR) continue;
      failSystemCall("poll");
    }
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
      if (count > 0)
        (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(count));
      else
        (i == 0 ? outOpen : errOpen) = false;
    }
    if (inputEnd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t count = write(inputEnd, input.data() + written, input.size() - written);
      if (count > 0) written += static_cast<std::size_t>(count);
      if (count < 0 || written == input.size()) {
        close(inputEnd);
        inputEnd = -1;
      }
    }
  }
  if (inputEnd >= 0) close(inputEnd);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  return result;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "flightdesk-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) failSystemCall("mkdtemp");
  folder = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::path(const std::string& name) const { return folder + "/" + name; }

const std::vector<TestAccount> deliveredAccounts = {
    {1, "quova", "tolv"}, {2, "tek", "kej"},      {3, "lindqar", "bram"},
    {4, "pux", "7hx"},    {5, "saltor", "pewto"},
};

void writeTestAccounts(const std::string& path) {
  if (!startPasswordHashing()) throw std::runtime_error("libsodium does not start");
  std::string text = "# test accounts, cheapest cost\n";
  for (const TestAccount& account : deliveredAccounts) {
    std::string stored;
    if (!hashPassword(account.password, HashCost::cheapest, stored))
      throw std::runtime_error("hashing failed");
    text += std::to_string(account.number) + " " + account.userName + " " + stored + "\n";
  }
  writeFile(path, text);
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
