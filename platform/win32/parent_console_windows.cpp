// Windows' own API: this file includes windows.h and none of the layer's headers but its own.
#include "platform/win32/parent_console.h"

#include <windows.h>

#include <cstdio>

namespace win32 {

namespace {

bool LeadsNowhere(DWORD stream) {
  HANDLE handle = GetStdHandle(stream);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

}  // namespace

void UseParentConsole() {
  const bool output = LeadsNowhere(STD_OUTPUT_HANDLE), error = LeadsNowhere(STD_ERROR_HANDLE);
  if (!output && !error) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // started from Explorer: no console
  if (output) std::freopen("CONOUT$", "w", stdout);
  if (error) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace win32
