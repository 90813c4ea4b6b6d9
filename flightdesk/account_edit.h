// Changes to an account file, as flightdesk-accounts makes them.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "flightdesk/account_file.h"

// The folder that holds `path`; "." for a bare file name.
std::string folderOf(const std::string& path);
// True for a word flightdesk can read back: not empty, no white space.
bool isSingleWord(const std::string& text);
// The file's text with account `number` set to the user name and stored password: its
// line is replaced, or a line is added at the end. Every other line stays as it was.
// Throws std::runtime_error when another account already has that user name.
std::string withAccount(const AccountFile& file, int number, const std::string& userName,
                        const std::string& storedPassword);
// `path` with its symbolic links followed, so that an edit replaces what a link points
// to and the link itself stays. A dangling link gives the file it would point to (on
// Windows, where the system follows links itself, it is refused). Throws AccountFileError
// for a loop of links.
std::string resolveLinks(const std::string& path);

// An exclusive lock on the folder that holds a file, held across a whole
// read-modify-replace so that two edits never both start from the same old text: the
// folder's own lock on POSIX systems; on Windows, where a folder cannot be locked, a
// system-wide semaphore named after the folder's identity on its volume (it goes with the
// last process that has it open, so a change that was killed holds up the next ones for
// their patience at most).
class FolderLock {
 public:
  // Waits up to `patience` while another edit holds it; then throws std::runtime_error.
  // A folder that cannot be opened throws AccountFileError naming the folder.
  FolderLock(const std::string& path, std::chrono::milliseconds patience);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  std::intptr_t held = -1;  // the locked folder's descriptor, or the semaphore's handle
};

// Writes a temporary file in the same folder and renames it over `path`, so that the
// old text stays whole until the new one is complete. An existing file keeps its owner,
// group and mode; a new one is readable by its owner only (on Windows, which has no such
// modes, the file takes the permissions a new file in its folder inherits). A file with
// several hard links is refused, since the rename would part them; so is anything that is
// not a regular file. Throws AccountFileError.
void replaceFileAtomically(const std::string& path, const std::string& text);
