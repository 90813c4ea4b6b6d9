/*
 * Opens the path, checks the kind and size of what was opened, then reads to the end into a buffer
 * that grows if it must. The size from fstat is only a first guess, as the file may change during
 * the read. System errors are reported through FromErrno with their errno value, the other
 * refusals through Refused with -1.
 */
#include "platform/files/read_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/files/open_read_only.h"

namespace files {

namespace {

FileContents Refused(int error, std::string reason) {
  FileContents contents;
  contents.error = error;
  contents.reason = std::move(reason);
  return contents;
}

FileContents FromErrno(int error) { return Refused(error, std::strerror(error)); }

// Closes the descriptor on every way out of ReadRegularFile; a failed open holds -1 and closes
// nothing. It cannot be copied, as two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string DescribeSize(std::size_t bytes) {
  constexpr std::size_t MiB = std::size_t(1) << 20;
  if (bytes >= MiB && bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

FileContents ReadRegularFile(const char* path, std::size_t limit) {
  Descriptor file(OpenReadOnly(path));
  if (file.get() < 0) return FromErrno(errno);
  struct stat facts;
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // name is given to another in between.
  if (fstat(file.get(), &facts) != 0) return FromErrno(errno);
  // A folder can be opened for reading without an error on POSIX, so it has to be refused here.
  if (S_ISDIR(facts.st_mode)) return FromErrno(EISDIR);
  if (!S_ISREG(facts.st_mode)) return Refused(-1, "not a regular file");
  const std::string tooLarge = "larger than " + DescribeSize(limit);
  if (std::uintmax_t(facts.st_size) > limit) return Refused(-1, tooLarge);

  FileContents contents;
  try {
    // One byte more than the limit shows a file that grew past it while being read.
    contents.bytes.resize(std::size_t(facts.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
      // The buffer is full and no end was seen. It doubles, but never beyond limit + 1: with a
      // limit of 100 and a file that fstat called empty, the sizes run 1, 2, 4 and so on to 64,
      // then 101.
      if (done == contents.bytes.size()) {
        if (done > limit) return Refused(-1, tooLarge);
        contents.bytes.resize(std::min(limit + 1, 2 * done));
      }
      const auto got = read(file.get(), contents.bytes.data() + done, contents.bytes.size() - done);
      // A signal came before any byte was read; nothing is lost by asking again.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return FromErrno(errno);
      if (got == 0) break;
      done += std::size_t(got);
    }
    if (done > limit) return Refused(-1, tooLarge);
    // Drops the unused end of the buffer, also when the file turned out shorter than fstat said.
    contents.bytes.resize(done);
  } catch (const std::bad_alloc&) {
    return FromErrno(ENOMEM);
  }
  return contents;
}

}  // namespace files
