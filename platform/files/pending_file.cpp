/*
 * Writes a file by way of a temporary that replaces it at the end. The constructor resolves the
 * path, creates the temporary in the target's folder and lists it for removal on a signal. The
 * caller fills TemporaryPath() and then calls Commit, which renames it over the target; without a
 * successful Commit the destructor removes it. Sharing a folder lets the rename swap the names
 * instead of copying data.
 */
#include "platform/files/pending_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/files/temporary_files.h"

namespace files {

namespace {

namespace fs = std::filesystem;

// The kernel's own limit on links followed in one path.
constexpr int MaxLinksFollowed = 40;
// How much of the file's own name the temporary's keeps: with ".", ".part-XXXXXX" it stays
// far below the 255 bytes of a folder entry, also on filesystems that allow fewer.
constexpr std::size_t KeptNameBytes = 100;

// The words end ResolveOutput's message after the quoted path; regular files, missing ones and
// links are dealt with before it is called.
std::string Describe(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "is a folder";
    case fs::file_type::character:
    case fs::file_type::block:
      return "is a device, not a regular file";
    case fs::file_type::fifo:
      return "is a FIFO, not a regular file";
    case fs::file_type::socket:
      return "is a socket, not a regular file";
    default:
      return "is not a regular file";
  }
}

}  // namespace

std::string ResolveOutput(const std::string& path, std::string* target) {
  fs::path current = path;
  // The path is looked at up to 41 times, so a file behind 40 links is still found, while a 41st
  // link or a loop ends in the message below.
  for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(current, error);
    // Tested before `error`, which may be set for a missing file too, although that is a good
    // place for a new one.
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) {
      *target = current.string();
      return "";
    }
    if (error) return "\"" + current.string() + "\": " + error.message();
    if (status.type() != fs::file_type::symlink)
      return "\"" + current.string() + "\" " + Describe(status.type());
    const fs::path link = fs::read_symlink(current, error);
    if (error) return "\"" + current.string() + "\": cannot read the link: " + error.message();
    // A relative link counts from the folder that holds it: /a/out pointing to b/c leads to
    // /a/b/c.
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  return "\"" + path + "\": too many levels of symbolic links";
}

std::string TemporaryPattern(const std::string& path) {
  const fs::path file(path);
  std::string name = file.filename().string();
  if (name.size() > KeptNameBytes) {
    std::size_t cut = KeptNameBytes;
    // name[cut] is the first byte to go; while it has the form 10xxxxxx its character began
    // earlier, so the cut moves back to drop that character whole.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
      --cut;  // not inside a UTF-8 character
    name.resize(cut);
  }
  return (file.parent_path() / ("." + name + ".part-XXXXXX")).string();
}

// With every slot taken slot_ is -1, which Unlist ignores: the file can still be written, but a
// signal does not remove it.
RemovedOnSignal::RemovedOnSignal(const std::string& temporary) : slot_(ListForRemoval(temporary)) {}

RemovedOnSignal::~RemovedOnSignal() { Unlist(slot_); }

PendingFile::PendingFile(const std::string& path) {
  const std::string problem = ResolveOutput(path, &path_);
  if (!problem.empty()) throw std::runtime_error("cannot write " + problem);
  temporary_ = CreateTemporary(TemporaryPattern(path_));
  if (temporary_.empty())
    throw std::runtime_error("cannot write in the folder of " + path_ + ": " + std::strerror(errno));
  listed_.emplace(temporary_);
}

// listed_ is destroyed after this body has run, so the temporary stays listed until it has been
// removed.
PendingFile::~PendingFile() {
  if (!committed_) std::remove(temporary_.c_str());
}

void PendingFile::Commit() {
  std::error_code error;
  fs::rename(temporary_, path_, error);  // replaces an existing file on every platform
  // committed_ is still false here, so the destructor removes the temporary after a failed rename.
  if (error) throw std::runtime_error("cannot write " + path_ + ": " + error.message());
  committed_ = true;
}

}  // namespace files
