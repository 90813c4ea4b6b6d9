#include "cli/installed_layout.h"

namespace cli {

// An unpacked Windows folder holds the programs, the intro's data and the account file
// side by side: Explorer starts a program in its own folder.
FileLayout InstalledLayout(const std::filesystem::path& binFolder) { return {binFolder, binFolder}; }

}  // namespace cli
