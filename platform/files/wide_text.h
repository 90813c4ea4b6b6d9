// UTF-8, the text of the programs, to and from UTF-16, the text of Windows' wide-character
// calls; and the system's own words for its error codes. Windows only.
#pragma once

#include <string>

namespace files {

// Text that is not valid UTF-8 (or UTF-16) has each bad unit replaced by U+FFFD.
std::wstring Widened(const std::string& text);
std::string Narrowed(const std::wstring& text);

// The system's message for GetLastError's `code`, without its closing full stop and line end.
std::string SystemErrorText(unsigned long code);

}  // namespace files
