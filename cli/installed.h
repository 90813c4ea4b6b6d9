// Whether the running program is the installed one, so that it reads installed files
// (the account file, the intro's data) instead of those of the build and source trees.
#pragma once

#include <string>

namespace cli {

// True when the executable lies in the bin folder that the build was configured to install to.
bool RunsInstalled();

// The installed folders, as configured: /usr/share/quova and /etc/quova for a /usr installation.
std::string InstalledDataFolder();
std::string InstalledConfigFolder();

}  // namespace cli
