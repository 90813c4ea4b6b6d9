// Stop signals (Ctrl-C, SIGTERM, SIGHUP) during a video export only raise a flag, so that
// the writer can stop between frames and remove its temporary file.
#pragma once

namespace capture {

// From now on a stop signal sets Interrupted() instead of ending the process.
void CatchStopSignals();
bool Interrupted();
// The exit status of a run cut short by a stop signal: 128 + the signal's number.
int InterruptedStatus();

}  // namespace capture
