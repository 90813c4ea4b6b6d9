/*
 * Works out the data and configuration folders from the executable's path: OwnLayout finds that
 * path, and LayoutFor tells a build tree from an installation.
 */
#include "cli/file_layout.h"

#include <stdexcept>
#include <system_error>

#include "cli/installed_layout.h"
#include "platform/files/executable_path.h"

namespace cli {

namespace {

// For /b/bin it looks for /b/CMakeCache.txt. An error while looking counts as no build tree, so
// LayoutFor goes on to the installed layout instead of throwing.
bool IsBuildTree(const std::filesystem::path& binFolder) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(binFolder.parent_path() / "CMakeCache.txt", ignored);
}

}  // namespace

FileLayout LayoutFor(const std::filesystem::path& executable) {
  const std::filesystem::path bin = executable.parent_path();
  if (IsBuildTree(bin)) return {SHIPPED_DATA_DIR, bin};
  return InstalledLayout(bin);
}

std::filesystem::path OwnExecutable() {
  std::error_code error;
  std::filesystem::path executable = files::ExecutablePath(error);
  if (error) throw std::runtime_error("cannot find the program's own file: " + error.message());
  return executable;
}

FileLayout OwnLayout() { return LayoutFor(OwnExecutable()); }

}  // namespace cli
