#include "cli/delivered_layout.h"

namespace cli {

// An installed tree: PREFIX/bin, PREFIX/share/quova, PREFIX/etc/quova.
FileLayout DeliveredLayout(const std::filesystem::path& bin) {
  const std::filesystem::path prefix = bin.parent_path();
  // The file system standard keeps /usr's configuration in /etc, not /usr/etc.
  const std::filesystem::path etc = prefix == "/usr" ? std::filesystem::path("/etc") : prefix / "etc";
  return {prefix / "share" / "quova", etc / "quova"};
}

}  // namespace cli
