/*
 * Stores the number of the latest stop signal, which doubles as the flag: 0 means none yet, and
 * SIGINT, 2, gives exit status 130.
 */
#include "tools/capture/video_output.h"

#include <csignal>
#include <initializer_list>

namespace capture {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void NoteStop(int signal) { stopSignal = signal; }

}  // namespace

void CatchStopSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    // Without SA_RESTART among the flags, a blocking call that the signal interrupts may fail with
    // EINTR.
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

bool Interrupted() { return stopSignal != 0; }

int InterruptedStatus() { return 128 + stopSignal; }

}  // namespace capture
