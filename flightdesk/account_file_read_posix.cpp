/*
 * Reads a whole account file on POSIX systems. The path is opened first and the checks are then
 * made on the descriptor, so the file that was checked is the one that is read. The size limit
 * applies twice, to the size fstat gives and to the bytes as they arrive.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "flightdesk/account_file.h"

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Closes the descriptor however the read ends.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() { close(fd); }
};

}  // namespace

std::optional<std::string> readFileText(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before fstat could refuse it.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // A dangling link ends here too. Other failures, such as a folder that may not be searched,
    // throw instead of passing for an absent file.
    if (errno == ENOENT) return std::nullopt;
    throw AccountFileError(path, 0, std::string("cannot open: ") + std::strerror(errno));
  }
  // Made only after the open has succeeded, so close never gets a negative descriptor; each return
  // or throw below goes through it.
  const FileDescriptor file{fd};
  struct stat info {};
  if (fstat(fd, &info) != 0)
    throw AccountFileError(path, 0, std::string("cannot read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode))
    throw AccountFileError(path, 0, std::string("is ") + kindOf(info.st_mode) + ", not a regular file");
  const std::string tooLarge = "is larger than " + std::to_string(MaxAccountFileBytes >> 20) + " MiB";
  if (static_cast<std::size_t>(info.st_size) > MaxAccountFileBytes) throw AccountFileError(path, 0, tooLarge);

  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      // A signal came before any byte was read, so the same read is tried again.
      if (errno == EINTR) continue;
      throw AccountFileError(path, 0, std::string("cannot read: ") + std::strerror(errno));
    }
    // The file may have grown since fstat.
    if (text.size() + static_cast<std::size_t>(count) > MaxAccountFileBytes)
      throw AccountFileError(path, 0, tooLarge);
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}
