#include "cli/file_layout.h"

#include <stdexcept>
#include <system_error>

#include "platform/files/executable_path.h"

namespace cli {

namespace {

bool IsBuildTree(const std::filesystem::path& binFolder) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(binFolder.parent_path() / "CMakeCache.txt", ignored);
}

}  // namespace

FileLayout LayoutFor(const std::filesystem::path& executable) {
  const std::filesystem::path bin = executable.parent_path();
  if (IsBuildTree(bin)) return {SHIPPED_DATA_DIR, bin};
  const std::filesystem::path prefix = bin.parent_path();
  // The file system standard keeps /usr's configuration in /etc, not /usr/etc.
  const std::filesystem::path etc = prefix == "/usr" ? std::filesystem::path("/etc") : prefix / "etc";
  return {prefix / "share" / "quova", etc / "quova"};
}

std::filesystem::path OwnExecutable() {
  std::error_code error;
  std::filesystem::path executable = files::ExecutablePath(error);
  if (error) throw std::runtime_error("cannot find the program's own file: " + error.message());
  return executable;
}

FileLayout OwnLayout() { return LayoutFor(OwnExecutable()); }

}  // namespace cli
