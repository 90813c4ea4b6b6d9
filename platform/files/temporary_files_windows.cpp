// Temporaries and signals on Windows: its C runtime knows only a few signals, and no
// file-size limit that would raise one.
#include "platform/files/temporary_files.h"

#include <io.h>
#include <stdlib.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/pending_file.h"

namespace files {

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGBREAK, SIGABRT};

void RemoveAndEnd(int signal) {
  for (int slot = 0; slot < RemovalSlots; ++slot) {
    if (const char* path = ListedPath(slot)) _unlink(path);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void RemoveTemporariesOnSignals() {
  for (int signal : EndingSignals) {
    const auto previous = std::signal(signal, RemoveAndEnd);
    if (previous != SIG_DFL) std::signal(signal, previous);  // an ignored signal stays ignored
  }
}

std::string CreateTemporary(const std::string& pattern) {
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int file = mkstemp(name.data());
  if (file < 0) return "";
  _close(file);
  return name.data();
}

}  // namespace files
