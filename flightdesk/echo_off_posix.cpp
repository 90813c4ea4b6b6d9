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

void silence() {
  // In the background, changing the terminal would only stop the program again.
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &silentTerminal);
}

// Runs the action the signal had before (the default, or a sanitizer's report) with
// the echo on.
void restoreAndEnd(int signalNumber, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  restoreTerminal();
  const struct sigaction& previous = previousActions[signalNumber];
  if (previous.sa_handler == SIG_DFL) {
    signal(signalNumber, SIG_DFL);
    // Blocked while this handler runs: the default action comes as it returns.
    raise(signalNumber);
    return;
  }
  if (previous.sa_flags & SA_SIGINFO)
    previous.sa_sigaction(signalNumber, info, context);
  else
    previous.sa_handler(signalNumber);
  // That handler let the program go on, and the password prompt is still waiting.
  silence();
  errno = savedErrno;
}

void restoreAndStop(int signalNumber);

// A read waiting for the password goes on waiting after a stop and a continue.
struct sigaction stoppingAction() {
  struct sigaction action {};
  action.sa_handler = restoreAndStop;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  return action;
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
  const struct sigaction again = stoppingAction();
  sigaction(signalNumber, &again, nullptr);
  errno = savedErrno;
}

void silenceAgain(int) {
  const int savedErrno = errno;
  silence();
  errno = savedErrno;
}

// Gives the signal our action; one the program was started to ignore stays ignored,
// and with `onlyDefault` one that another part of the program handles stays with it.
void install(int signalNumber, struct sigaction action, bool onlyDefault) {
  struct sigaction& previous = previousActions[signalNumber];
  sigaction(signalNumber, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN || (onlyDefault && previous.sa_handler != SIG_DFL)) return;
  // A handler for a stack overflow needs the alternate stack the earlier one was given.
  action.sa_flags |= previous.sa_flags & SA_ONSTACK;
  sigaction(signalNumber, &action, nullptr);
  handled[signalNumber] = true;
}

void installEnding(int signalNumber) {
  struct sigaction action {};
  action.sa_sigaction = restoreAndEnd;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  install(signalNumber, action, false);
}

sigset_t allHandled() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
    if (handled[signalNumber]) sigaddset(&set, signalNumber);
  return set;
}

}  // namespace

bool inputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

EchoOff::EchoOff() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
  active = true;
  silentTerminal = savedTerminal;
  silentTerminal.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  for (const int signalNumber : EndingSignals) installEnding(signalNumber);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) installEnding(signalNumber);
  for (const int signalNumber : StoppingSignals) install(signalNumber, stoppingAction(), true);
  struct sigaction continuing {};
  continuing.sa_handler = silenceAgain;
  continuing.sa_flags = SA_RESTART;
  sigemptyset(&continuing.sa_mask);
  install(SIGCONT, continuing, true);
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
