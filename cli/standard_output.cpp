#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace cli {

bool FinishStandardOutput(const char* program) {
  // std::cout writes through to stdout's buffer: flushing it flushes that.
  errno = 0;
  const bool flushed = std::cout.flush().good() && std::fflush(stdout) == 0;
  int error = flushed ? 0 : errno;
  bool lost = !flushed || std::ferror(stdout) != 0;
  errno = 0;
  if (std::fclose(stdout) != 0 && !lost) {
    lost = true;
    error = errno;
  }
  if (!lost) return true;
  // A write that failed earlier left no reason behind; the last flush or the close may give one.
  const std::string reason = error != 0 ? std::string(": ") + std::strerror(error) : "";
  std::fprintf(stderr, "%s: write error on standard output%s\n", program, reason.c_str());
  return false;
}

}  // namespace cli
