// Output files that appear under their names only when complete, and never land on
// something that is not a file: each is written under a temporary name in the folder of
// the file it becomes and renamed over it at the end.
#pragma once

#include <optional>
#include <string>

namespace files {

// Where writing `path` puts the file: `path` with its symbolic links followed, so that a
// link stays and its target is replaced (a dangling link names the file it will make).
// Returns an empty string after setting *target, or why `path` cannot be replaced: a
// folder, a device, a FIFO or a socket, a loop of links.
std::string ResolveOutput(const std::string& path, std::string* target);

// The temporary's name pattern for `path`: ".NAME.part-XXXXXX" in its folder, NAME cut
// short so that the name fits in a folder entry however long `path`'s own name is.
std::string TemporaryPattern(const std::string& path);

// From now on a signal that would end the process removes every pending temporary
// first, and a write past the file-size limit fails with EFBIG (through the writer's
// own error path) instead of ending the process. Signals the caller ignores stay ignored.
void RemoveTemporariesOnSignals();

// A temporary made some other way, removed by RemoveTemporariesOnSignals' handler for as
// long as this object lives.
class RemovedOnSignal {
 public:
  explicit RemovedOnSignal(const std::string& temporary);
  ~RemovedOnSignal();
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

 private:
  int slot_;
};

class PendingFile {
 public:
  // Creates an empty temporary beside what `path` resolves to, with the mode a new file
  // gets; throws std::runtime_error saying why it cannot.
  explicit PendingFile(const std::string& path);
  ~PendingFile();  // removes the temporary unless committed
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::string& TemporaryPath() const { return temporary_; }
  // Puts the finished temporary in place under the file's name; throws std::runtime_error.
  void Commit();

 private:
  std::string path_;
  std::string temporary_;
  std::optional<RemovedOnSignal> listed_;
  bool committed_ = false;
};

}  // namespace files
