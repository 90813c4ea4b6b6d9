/*
 * Converts in two calls, the first without a buffer to learn the length and the second to fill a
 * string of that length. SystemErrorText fetches its message as UTF-16 and returns it through
 * Narrowed.
 */
#include "platform/files/wide_text.h"

#include <windows.h>

namespace files {

std::wstring Widened(const std::string& text) {
  // Windows treats a length of 0 as an error, so empty text is answered here.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // As the size is passed, no closing null is counted: the two UTF-8 bytes of "é" give a length of
  // 1.
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Narrowed(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::string narrow(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
                     '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  return narrow;
}

std::string SystemErrorText(unsigned long code) {
  wchar_t* message = nullptr;
  // Windows allocates the buffer and stores its address in `message`, hence the cast; it has to be
  // released with LocalFree. Inserts such as %1 stay as they are, since no arguments are passed
  // for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  if (length == 0) return "system error " + std::to_string(code);
  std::wstring text(message, length);
  LocalFree(message);
  // Strips the whole run at the end, in whatever order it comes: "Access is denied.\r\n" becomes
  // "Access is denied".
  while (!text.empty() &&
         (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' || text.back() == L' '))
    text.pop_back();
  return Narrowed(text);
}

}  // namespace files
