#include "flightdesk/account_edit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(path + ": " + what + ": " + std::strerror(errno));
}

void writeAll(int fd, const std::string& text, const std::string& path) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = write(fd, text.data() + done, text.size() - done);
    if (count < 0) {
      if (errno == EINTR) continue;
      fail("cannot write", path);
    }
    done += static_cast<std::size_t>(count);
  }
}

// Makes the rename itself survive a crash.
void syncFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

bool isSingleWord(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(),
                                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string withAccount(const AccountFile& file, int number, const std::string& userName,
                        const std::string& storedPassword) {
  std::vector<std::string> lines = file.lines;
  const std::string line = std::to_string(number) + " " + userName + " " + storedPassword;
  bool replaced = false;
  for (const AccountLine& account : file.accounts) {
    if (account.number == number) {
      lines[static_cast<std::size_t>(account.lineNumber - 1)] = line;
      replaced = true;
    } else if (account.userName == userName) {
      throw std::runtime_error("user name \"" + userName + "\" already belongs to account " +
                               std::to_string(account.number));
    }
  }
  if (!replaced) lines.push_back(line);
  std::string text;
  for (const std::string& each : lines) text += each + "\n";
  return text;
}

void replaceFileAtomically(const std::string& path, const std::string& text) {
  // An existing file keeps its permissions; a new one is readable by its owner only.
  mode_t mode = S_IRUSR | S_IWUSR;
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) mode = existing.st_mode & 07777;

  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) fail("cannot create a temporary file", temporary);
  try {
    if (fchmod(fd, mode) != 0) fail("cannot set permissions", temporary);
    writeAll(fd, text, temporary);
    if (fsync(fd) != 0) fail("cannot write", temporary);
  } catch (...) {
    close(fd);
    unlink(temporary.c_str());
    throw;
  }
  if (close(fd) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    fail("cannot write", temporary);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    fail("cannot replace", path);
  }
  syncFolder(path);
}
