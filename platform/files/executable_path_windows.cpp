#include "platform/files/executable_path.h"

#include <windows.h>

#include <string>

namespace files {

std::filesystem::path ExecutablePath(std::error_code& error) {
  error.clear();
  // The call cuts a longer path to the buffer without saying how long it is: grow until it fits.
  for (std::wstring buffer(MAX_PATH, L'\0');; buffer.resize(buffer.size() * 2)) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) {
      error.assign(static_cast<int>(GetLastError()), std::system_category());
      return {};
    }
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
  }
}

}  // namespace files
