#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "flightdesk/account_edit.h"
#include "platform/files/pending_file.h"
#include "platform/files/wide_text.h"

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Windows refuses to rename over a file that anyone has open, even one opened to share it:
// readers (flightdesk starting, another change reading before it waits for the lock) hold it
// for milliseconds, so the replace is tried again for this long before it counts as refused.
constexpr std::chrono::milliseconds ReplacePatience{2000};

// `what` is a literal and `path` an existing string, so that nothing runs between the failed
// call and GetLastError.
[[noreturn]] void fail(const std::string& path, const char* what, DWORD error = GetLastError()) {
  throw AccountFileError(path, 0, std::string(what) + ": " + files::SystemErrorText(error));
}

// Closes the handle however the change ends.
struct FileHandle {
  HANDLE handle;
  ~FileHandle() { CloseHandle(handle); }
};

// Opens a file or folder without taking it from anyone, following links; INVALID_HANDLE_VALUE
// when that fails.
HANDLE openToLookAt(const std::string& path) {
  return CreateFileW(files::Widened(path).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The file that is there must be one the new text can take the place of.
void checkReplaceable(const std::string& path) {
  const HANDLE handle = openToLookAt(path);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;
    fail(path, "cannot read its attributes", error);
  }
  const FileHandle file{handle};
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    throw AccountFileError(path, 0, "is not a regular file");
  if (info.nNumberOfLinks > 1)
    throw AccountFileError(path, 0,
                           "has " + std::to_string(info.nNumberOfLinks) +
                               " hard links; replacing it would part them, so nothing changed");
}

// A new file beside `path` that no one else has opened; its name is returned in `temporary`.
HANDLE createTemporary(const std::string& path, std::string& temporary) {
  std::random_device random;
  for (int attempt = 0;; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%06x", static_cast<unsigned>(random() & 0xffffff));
    temporary = path + suffix;
    const HANDLE handle = CreateFileW(files::Widened(temporary).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return handle;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS || attempt == 100)
      fail(folderOf(path), "cannot create a file in this folder", error);
  }
}

void writeAll(HANDLE file, const std::string& text, const std::string& path) {
  std::size_t done = 0;
  while (done < text.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
    DWORD count = 0;
    if (!WriteFile(file, text.data() + done, chunk, &count, nullptr)) fail(path, "cannot write");
    done += count;
  }
}

// The folder's identity on its volume, which every spelling of its path (relative, short
// names, other letter case, through links) shares.
std::wstring lockName(const std::string& folder) {
  const HANDLE handle = openToLookAt(folder);
  if (handle == INVALID_HANDLE_VALUE) fail(folder, "cannot open the folder");
  const FileHandle file{handle};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) fail(folder, "cannot open the folder");
  wchar_t name[96];
  std::swprintf(name, sizeof name / sizeof name[0], L"Global\\quova-flightdesk-accounts-%08lx-%08lx%08lx",
                info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
  return name;
}

}  // namespace

std::string resolveLinks(const std::string& path) {
  // Only a link is resolved, so that messages name the file as it was given.
  const DWORD attributes = GetFileAttributesW(files::Widened(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
  const HANDLE handle = openToLookAt(path);
  if (handle == INVALID_HANDLE_VALUE) fail(path, "cannot follow the link");
  const FileHandle file{handle};
  std::wstring target(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) fail(path, "cannot follow the link");
    if (length < target.size()) {
      target.resize(length);
      break;
    }
    target.resize(length);
  }
  // The system's long form \\?\C:\... or \\?\UNC\server\...: the usual spelling reads better in
  // messages and means the same.
  if (target.starts_with(L"\\\\?\\UNC\\")) return "\\\\" + files::Narrowed(target.substr(8));
  if (target.starts_with(L"\\\\?\\")) return files::Narrowed(target.substr(4));
  return files::Narrowed(target);
}

FolderLock::FolderLock(const std::string& path, std::chrono::milliseconds patience) {
  const std::string folder = folderOf(path);
  // A semaphore of one, not a mutex: a mutex lets the thread that holds it take it again,
  // where the lock must keep out every other holder, as a folder's lock does.
  const HANDLE semaphore = CreateSemaphoreW(nullptr, 1, 1, lockName(folder).c_str());
  if (!semaphore) fail(folder, "cannot lock the folder");
  const DWORD waited = WaitForSingleObject(semaphore, static_cast<DWORD>(patience.count()));
  if (waited == WAIT_OBJECT_0) {
    held = reinterpret_cast<std::intptr_t>(semaphore);
    return;
  }
  const DWORD error = GetLastError();
  CloseHandle(semaphore);
  if (waited == WAIT_TIMEOUT)
    throw std::runtime_error(folder +
                             ": another change to its accounts still holds the folder's lock after " +
                             std::to_string(patience.count()) + " ms; nothing changed");
  fail(folder, "cannot lock the folder", error);
}

FolderLock::~FolderLock() {
  const auto semaphore = reinterpret_cast<HANDLE>(held);
  ReleaseSemaphore(semaphore, 1, nullptr);
  CloseHandle(semaphore);
}

void replaceFileAtomically(const std::string& path, const std::string& text) {
  checkReplaceable(path);
  std::string temporary;
  const HANDLE handle = createTemporary(path, temporary);
  const files::RemovedOnSignal listed(temporary);
  const std::wstring wideTemporary = files::Widened(temporary);
  try {
    writeAll(handle, text, temporary);
    if (!FlushFileBuffers(handle)) fail(temporary, "cannot write");
  } catch (...) {
    CloseHandle(handle);
    DeleteFileW(wideTemporary.c_str());
    throw;
  }
  CloseHandle(handle);
  // One rename, written through before it returns: the old file stays whole until then.
  const std::wstring widePath = files::Widened(path);
  const auto deadline = std::chrono::steady_clock::now() + ReplacePatience;
  while (!MoveFileExW(wideTemporary.c_str(), widePath.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    const bool heldOpen = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!heldOpen || std::chrono::steady_clock::now() >= deadline) {
      DeleteFileW(wideTemporary.c_str());
      fail(path, "cannot replace", error);
    }
    Sleep(10);
  }
}
