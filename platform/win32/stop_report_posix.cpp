/*
 * Writes the stop message as one line to standard error and nothing else.
 */
#include "platform/win32/stop_report.h"

#include <cstdio>

namespace win32 {

void ReportStop(const char* program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
}

}  // namespace win32
