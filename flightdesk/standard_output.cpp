#include "flightdesk/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

bool finishStandardOutput(const char* program) {
  // std::cout writes through to stdout's buffer: flushing that gives the reason.
  errno = 0;
  const bool flushFailed = std::fflush(stdout) != 0;
  const int error = errno;
  const bool streamLost = !std::cout.flush().good();
  if (!streamLost && !flushFailed && !std::ferror(stdout)) return true;
  // A write that failed earlier left no reason behind; the last flush may give one.
  const std::string reason = flushFailed && error != 0 ? std::string(": ") + std::strerror(error) : "";
  std::cerr << program << ": some of the output was lost: cannot write to standard output" << reason << '\n';
  return false;
}
