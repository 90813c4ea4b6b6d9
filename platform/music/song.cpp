#include "platform/music/song.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <ostream>

#include "platform/files/read_file.h"

namespace music {

namespace {

// The decoder writes its warnings to a stream that must outlive every module, also those
// still mixing while the program exits; one without a buffer discards them.
std::ostream& QuietLog() {
  static std::ostream& quiet = *new std::ostream(nullptr);
  return quiet;
}

// Why the decoder refused the bytes, in the user's terms.
std::string WhyNotASong(const std::vector<unsigned char>& bytes) {
  try {
    switch (
        openmpt::probe_file_header(openmpt::probe_file_header_flags_default2, bytes.data(), bytes.size())) {
      case openmpt::probe_file_header_result_success:
        return "a damaged module song";
      case openmpt::probe_file_header_result_wantmoredata:
        return "too short for a module song";
      default:
        return "not a module song";
    }
  } catch (const std::exception&) {
    return "not a module song";
  }
}

}  // namespace

std::unique_ptr<openmpt::module> DecodeSong(const std::vector<unsigned char>& bytes, std::string* reason) {
  if (bytes.empty()) {
    *reason = "empty file";
    return nullptr;
  }
  try {
    auto decoder = std::make_unique<openmpt::module>(bytes, QuietLog());
    decoder->set_render_param(openmpt::module::RENDER_STEREOSEPARATION_PERCENT, StereoSeparationPercent);
    return decoder;
  } catch (const std::bad_alloc&) {
    *reason = "out of memory";
  } catch (const std::exception&) {
    *reason = WhyNotASong(bytes);
  }
  return nullptr;
}

LoadedDecoder LoadDecoder(const char* file) {
  LoadedDecoder loaded;
  if (file == nullptr) {
    loaded.missing = true;
    loaded.reason = "no song named";
    return loaded;
  }
  files::FileContents contents = files::ReadRegularFile(file, SongSizeLimit);
  if (!contents.reason.empty()) {
    loaded.missing = contents.error == ENOENT;
    loaded.reason = contents.reason;
    return loaded;
  }
  loaded.decoder = DecodeSong(contents.bytes, &loaded.reason);
  return loaded;
}

}  // namespace music
