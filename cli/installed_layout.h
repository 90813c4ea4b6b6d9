// Where an installed program's files lie, by the installation's shape on this system:
// the prefix's share/quova and etc/quova on Linux, the program's own folder on Windows.
#pragma once

#include "cli/file_layout.h"

namespace cli {

FileLayout InstalledLayout(const std::filesystem::path& binFolder);

}  // namespace cli
