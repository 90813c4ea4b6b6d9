// Where a delivered program (not one in a build tree) finds its files, as each system lays
// out what is delivered.
#pragma once

#include <filesystem>

#include "cli/file_layout.h"

namespace cli {

// The layout for programs in the folder `bin`.
FileLayout DeliveredLayout(const std::filesystem::path& bin);

}  // namespace cli
