// How the layer tells the user why the program stops.
#pragma once

#include <string>

namespace win32 {

// Shows "<program>: <message>" on standard error; on Windows, where a program started from
// Explorer has no console, in a message box too, unless the layer runs headless (tests and
// tools, where nobody would close the box).
void ReportStop(const char* program, const std::string& message);

}  // namespace win32
