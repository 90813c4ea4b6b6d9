/*
 * Puts an edited account file in place on POSIX systems. FolderLock is to be held by the caller
 * from reading the old text until replaceFileAtomically returns. That function fills a temporary
 * file, flushes it and renames it over the path, and a failure up to the rename removes the
 * temporary file and leaves the old one. A path that is still a symbolic link is refused, so
 * resolveLinks has to come first.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "flightdesk/account_edit.h"
#include "platform/files/pending_file.h"

namespace {

// The kernel's own limit on links followed in one path.
constexpr int MaxLinksFollowed = 40;

// Reports whatever errno holds, so code that closes or unlinks first saves the value and puts it
// back.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
  throw AccountFileError(path, 0, what + ": " + std::strerror(errno));
}

void writeAll(int fd, const std::string& text, const std::string& path) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = write(fd, text.data() + done, text.size() - done);
    if (count < 0) {
      if (errno == EINTR) continue;
      fail(path, "cannot write");
    }
    // write may take only part of the text; the next round goes on from there.
    done += static_cast<std::size_t>(count);
  }
}

// Makes the rename itself survive a crash.
void syncFolder(const std::string& path) {
  const int fd = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already taken effect, so a failure here is not reported as a failed change.
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

// Gives the new file the old one's owner, group and mode before anyone can see it.
void takeOverAttributes(int fd, const std::string& path, const std::string& temporary) {
  mode_t mode = S_IRUSR | S_IWUSR;
  struct stat existing {};
  if (lstat(path.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) throw AccountFileError(path, 0, "is not a regular file");
    if (existing.st_nlink > 1)
      throw AccountFileError(path, 0,
                             "has " + std::to_string(existing.st_nlink) +
                                 " hard links; replacing it would part them, so nothing changed");
    struct stat fresh {};
    if (fstat(fd, &fresh) != 0) fail(temporary, "cannot read its attributes");
    if ((fresh.st_uid != existing.st_uid || fresh.st_gid != existing.st_gid) &&
        fchown(fd, existing.st_uid, existing.st_gid) != 0)
      fail(path, "cannot keep its owner " + std::to_string(existing.st_uid) + " and group " +
                     std::to_string(existing.st_gid) + ", so nothing changed");
    mode = existing.st_mode & 07777;
  } else if (errno != ENOENT) {
    fail(path, "cannot read its attributes");
  }
  // Comes after fchown, which can clear the set-user-ID and set-group-ID bits.
  if (fchmod(fd, mode) != 0) fail(temporary, "cannot set permissions");
}

}  // namespace

std::string resolveLinks(const std::string& path) {
  std::filesystem::path current = path;
  // The 41 rounds allow 40 links and one last look at what they lead to; a loop runs out of rounds
  // and throws.
  for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error)))
      return current.string();
    const std::filesystem::path target = std::filesystem::read_symlink(current, error);
    if (error) throw AccountFileError(current.string(), 0, "cannot read the link: " + error.message());
    // A relative target counts from the link's own folder: /etc/a pointing to b/c gives /etc/b/c.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  throw AccountFileError(path, 0, "too many levels of symbolic links");
}

FolderLock::FolderLock(const std::string& path, std::chrono::milliseconds patience) {
  const std::string folder = folderOf(path);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail(folder, "cannot open the folder");
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // LOCK_NB makes flock return at once, so the wait can end at the deadline; even with no patience
  // the lock is tried once.
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      const int error = errno;
      close(fd);
      errno = error;
      fail(folder, "cannot lock the folder");
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      close(fd);
      throw std::runtime_error(folder +
                               ": another change to its accounts still holds the folder's lock after " +
                               std::to_string(patience.count()) + " ms; nothing changed");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Set last: a constructor that throws runs no destructor, which is why the failing paths above
  // close fd themselves.
  held = fd;
}

FolderLock::~FolderLock() { close(static_cast<int>(held)); }

void replaceFileAtomically(const std::string& path, const std::string& text) {
  std::string temporary = files::TemporaryPattern(path);
  // mkostemp writes the name it chose into temporary, so the string is a real path only from here
  // on.
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) fail(folderOf(path), "cannot create a file in this folder");
  const files::RemovedOnSignal listed(temporary);
  try {
    takeOverAttributes(fd, path, temporary);
    writeAll(fd, text, temporary);
    // The text must reach the disk before the rename, or a crash could leave the path naming an
    // incomplete file.
    if (fsync(fd) != 0) fail(temporary, "cannot write");
  } catch (...) {
    close(fd);
    unlink(temporary.c_str());
    throw;
  }
  // Stands outside the try block, whose handler would close the descriptor a second time.
  if (close(fd) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    fail(temporary, "cannot write");
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    fail(path, "cannot replace");
  }
  syncFolder(path);
}
