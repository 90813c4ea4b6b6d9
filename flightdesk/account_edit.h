// Changes to an account file, as flightdesk-accounts makes them.
#pragma once

#include <chrono>
#include <string>

#include "flightdesk/account_file.h"

// True for a word flightdesk can read back: not empty, no white space.
bool isSingleWord(const std::string& text);
// The file's text with account `number` set to the user name and stored password: its
// line is replaced, or a line is added at the end. Every other line stays as it was.
// Throws std::runtime_error when another account already has that user name.
std::string withAccount(const AccountFile& file, int number, const std::string& userName,
                        const std::string& storedPassword);
// `path` with its symbolic links followed, so that an edit replaces what a link points
// to and the link itself stays. A dangling link gives the file it would point to.
// Throws AccountFileError for a loop of links.
std::string resolveLinks(const std::string& path);

// An exclusive lock on the folder that holds a file, held across a whole
// read-modify-replace so that two edits never both start from the same old text.
class FolderLock {
 public:
  // Waits up to `patience` while another edit holds it; then throws std::runtime_error.
  // A folder that cannot be opened throws AccountFileError naming the folder.
  FolderLock(const std::string& path, std::chrono::milliseconds patience);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd = -1;
};

// Writes a temporary file in the same folder and renames it over `path`, so that the
// old text stays whole until the new one is complete. An existing file keeps its owner,
// group and mode; a new one is readable by its owner only. A file with several hard
// links is refused, since the rename would part them. Throws AccountFileError.
void replaceFileAtomically(const std::string& path, const std::string& text);
