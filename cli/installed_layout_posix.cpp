#include "cli/installed_layout.h"

namespace cli {

FileLayout InstalledLayout(const std::filesystem::path& binFolder) {
  const std::filesystem::path prefix = binFolder.parent_path();
  // The file system standard keeps /usr's configuration in /etc, not /usr/etc.
  const std::filesystem::path etc = prefix == "/usr" ? std::filesystem::path("/etc") : prefix / "etc";
  return {prefix / "share" / "quova", etc / "quova"};
}

}  // namespace cli
