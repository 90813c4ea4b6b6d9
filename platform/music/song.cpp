#include "platform/music/song.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

namespace music {

namespace {

// The decoder writes its warnings to a stream that must outlive every module; one
// without a buffer discards them.
std::ostream& QuietLog() {
  static std::ostream quiet(nullptr);
  return quiet;
}

}  // namespace

std::unique_ptr<openmpt::module> LoadDecoder(const char* file) {
  if (file == nullptr) return nullptr;
  // Reading a folder throws from inside the stream buffer; a bad module throws from the
  // decoder. Both mean "no song".
  try {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || bytes.empty()) return nullptr;
    return std::make_unique<openmpt::module>(bytes, QuietLog());
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace music
