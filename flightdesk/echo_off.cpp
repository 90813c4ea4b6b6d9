#include "flightdesk/echo_off.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iterator>

namespace {

// The signals that end a program at a terminal: interrupt, quit, hang-up and termination.
constexpr int restoringSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

// Read by the signal handler; only one guard is active at a time.
termios savedTerminal;
struct sigaction previousActions[std::size(restoringSignals)];

void restoreTerminal() { tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal); }

void restoreAndReraise(int signalNumber) {
  restoreTerminal();
  // SA_RESETHAND has put the default action back; the signal arrives once this returns.
  raise(signalNumber);
}

}  // namespace

EchoOff::EchoOff() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
  active = true;
  struct sigaction action {};
  action.sa_handler = restoreAndReraise;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(restoringSignals); ++i) {
    sigaction(restoringSignals[i], nullptr, &previousActions[i]);
    // A signal the program was started to ignore stays ignored.
    if (previousActions[i].sa_handler != SIG_IGN) sigaction(restoringSignals[i], &action, nullptr);
  }
  termios silent = savedTerminal;
  silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  // TCSANOW keeps what was typed ahead; TCSAFLUSH would throw it away.
  tcsetattr(STDIN_FILENO, TCSANOW, &silent);
}

EchoOff::~EchoOff() {
  if (!active) return;
  restoreTerminal();
  for (std::size_t i = 0; i < std::size(restoringSignals); ++i)
    sigaction(restoringSignals[i], &previousActions[i], nullptr);
}
