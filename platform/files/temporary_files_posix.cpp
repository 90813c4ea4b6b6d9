// Temporaries and signals on POSIX systems.
#include "platform/files/temporary_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/files/pending_file.h"

namespace files {

namespace {

// Every signal whose default action ends the process, but for the faults of the program
// itself (SIGSEGV and the like), which the sanitizers report.
constexpr int EndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,
                                 SIGUSR2, SIGABRT, SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR};

void RemoveAndEnd(int signal) {
  for (int slot = 0; slot < RemovalSlots; ++slot) {
    if (const char* path = ListedPath(slot)) unlink(path);  // unlink is async-signal-safe
  }
  // The handler was reset on entry (SA_RESETHAND): the signal, blocked until the handler
  // returns, then ends the process as it would have.
  raise(signal);
}

void RemoveOn(int signal) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigfillset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void RemoveTemporariesOnSignals() {
  for (int signal : EndingSignals) RemoveOn(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) RemoveOn(signal);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string CreateTemporary(const std::string& pattern) {
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int file = mkstemp(name.data());
  if (file < 0) return "";
  // mkstemp makes the file private; the finished one gets the usual permissions.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(file, 0666 & ~mask);
  close(file);
  return name.data();
}

}  // namespace files
