// A file that appears under its name only when complete: it is written under a temporary
// name in the same folder and renamed at the end. Stop signals (Ctrl-C, SIGTERM, SIGHUP)
// only raise a flag, so that the writer can stop between frames and remove the temporary.
#pragma once

#include <string>

namespace capture {

// From now on a stop signal sets Interrupted() instead of ending the process.
void CatchStopSignals();
bool Interrupted();
// The exit status of a run cut short by a stop signal: 128 + the signal's number.
int InterruptedStatus();

class PendingFile {
 public:
  // Creates an empty temporary beside `path`; throws std::runtime_error when it cannot.
  explicit PendingFile(const std::string& path);
  ~PendingFile();  // removes the temporary unless committed
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::string& TemporaryPath() const { return temporary_; }
  // Puts the finished temporary in place under the file's name.
  void Commit();

 private:
  std::string path_;
  std::string temporary_;
  bool committed_ = false;
};

}  // namespace capture
