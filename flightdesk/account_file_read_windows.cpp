#include <windows.h>

#include "flightdesk/account_file.h"
#include "platform/files/wide_text.h"

namespace {

// `what` is a literal, so that nothing runs between the failed call and GetLastError.
[[noreturn]] void fail(const std::string& path, const char* what) {
  const DWORD error = GetLastError();
  throw AccountFileError(path, 0, std::string(what) + ": " + files::SystemErrorText(error));
}

// A folder opens too (with backup semantics), so that it is named as one.
const char* kindOf(HANDLE file, const BY_HANDLE_FILE_INFORMATION& info) {
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return "a folder";
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK:
      return nullptr;
    case FILE_TYPE_CHAR:
      return "a character device";
    case FILE_TYPE_PIPE:
      return "a pipe";
    default:
      return "not a plain file";
  }
}

// Closes the handle however the read ends.
struct FileHandle {
  HANDLE handle;
  ~FileHandle() { CloseHandle(handle); }
};

}  // namespace

std::optional<std::string> readFileText(const std::string& path) {
  // Sharing everything: a reader never stands in the way of a change that replaces the file.
  const HANDLE handle = CreateFileW(files::Widened(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    fail(path, "cannot open");
  }
  const FileHandle file{handle};
  // Devices and pipes have no file information: their type says what they are.
  BY_HANDLE_FILE_INFORMATION info{};
  const bool described = GetFileInformationByHandle(handle, &info) != 0;
  if (const char* kind = kindOf(handle, info))
    throw AccountFileError(path, 0, std::string("is ") + kind + ", not a regular file");
  if (!described) fail(path, "cannot read");
  const std::string tooLarge = "is larger than " + std::to_string(MaxAccountFileBytes >> 20) + " MiB";
  const unsigned long long size =
      (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > MaxAccountFileBytes) throw AccountFileError(path, 0, tooLarge);

  std::string text;
  text.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &count, nullptr)) fail(path, "cannot read");
    if (count == 0) break;
    // The file may have grown since it was measured.
    if (text.size() + count > MaxAccountFileBytes) throw AccountFileError(path, 0, tooLarge);
    text.append(buffer, count);
  }
  return text;
}
