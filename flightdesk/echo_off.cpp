#include "flightdesk/echo_off.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// The signals whose default action ends the program, apart from the real-time ones.
// SIGKILL cannot be caught.
constexpr int EndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT,  SIGBUS,  SIGFPE,
                                 SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM,  SIGXCPU, SIGXFSZ,
                                 SIGPROF, SIGIO,   SIGPWR,  SIGVTALRM, SIGSYS,  SIGSTKFLT};
// The signals whose default action stops it. SIGSTOP cannot be caught; SIGCONT puts
// the echo off again after it too.
constexpr int StoppingSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// Read by the signal handlers; only one guard is active at a time.
termios savedTerminal;
termios silentTerminal;
struct sigaction previousActions[NSIG];
bool handled[NSIG];

void restoreTerminal() { tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal); }

bool inForeground() { return tcgetpgrp(STDIN_FILENO) == getpgrp(); }

void setHandler(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // A read waiting for the password goes on waiting after a stop and a continue.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
}

void install(int signalNumber, void (*handler)(int)) {
  sigaction(signalNumber, nullptr, &previousActions[signalNumber]);
  // A signal the program was started to ignore, or that another part handles, stays so.
  if (previousActions[signalNumber].sa_handler != SIG_DFL) return;
  setHandler(signalNumber, handler);
  handled[signalNumber] = true;
}

void restoreAndEnd(int signalNumber) {
  restoreTerminal();
  signal(signalNumber, SIG_DFL);
  // Blocked while this handler runs: the default action comes as it returns.
  raise(signalNumber);
}

void restoreAndStop(int signalNumber) {
  const int savedErrno = errno;
  restoreTerminal();
  signal(signalNumber, SIG_DFL);
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, signalNumber);
  sigprocmask(SIG_UNBLOCK, &stopping, nullptr);
  raise(signalNumber);  // the program stops here until continued
  setHandler(signalNumber, restoreAndStop);
  errno = savedErrno;
}

void silenceAgain(int) {
  const int savedErrno = errno;
  // In the background, changing the terminal would only stop the program again.
  if (inForeground()) tcsetattr(STDIN_FILENO, TCSANOW, &silentTerminal);
  errno = savedErrno;
}

sigset_t allHandled() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
    if (handled[signalNumber]) sigaddset(&set, signalNumber);
  return set;
}

}  // namespace

EchoOff::EchoOff() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
  active = true;
  silentTerminal = savedTerminal;
  silentTerminal.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  for (const int signalNumber : EndingSignals) install(signalNumber, restoreAndEnd);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
    install(signalNumber, restoreAndEnd);
  for (const int signalNumber : StoppingSignals) install(signalNumber, restoreAndStop);
  install(SIGCONT, silenceAgain);
  // TCSANOW keeps what was typed ahead; TCSAFLUSH would throw it away.
  tcsetattr(STDIN_FILENO, TCSANOW, &silentTerminal);
}

EchoOff::~EchoOff() {
  if (!active) return;
  // A signal that comes meanwhile waits until the echo is back and the old actions are.
  const sigset_t blocked = allHandled();
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &blocked, &previousMask);
  restoreTerminal();
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
    if (!handled[signalNumber]) continue;
    sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    handled[signalNumber] = false;
  }
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}
