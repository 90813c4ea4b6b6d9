// Where the programs find their files. Everything is found from the executable's own
// location when the program runs, so an installed tree works wherever it was put
// (cmake --install build --prefix DIR, with or without DESTDIR):
//   PREFIX/bin/          the programs and tools
//   PREFIX/share/quova/  the intro's pictures and song
//   PREFIX/etc/quova/    the configuration (flightdesk's accounts); /etc/quova when PREFIX is /usr
// On Windows an installation is one folder, everything beside the programs. A program run
// from a build tree (its bin/ folder beside the build's CMakeCache.txt) takes the source
// tree's data and the configuration in that bin/ folder, where the build puts it.
#pragma once

#include <filesystem>

namespace cli {

struct FileLayout {
  std::filesystem::path data;    // the intro's pictures and song
  std::filesystem::path config;  // flightdesk's accounts.conf
};

// The layout for a program at `executable` (an absolute path).
FileLayout LayoutFor(const std::filesystem::path& executable);

// The running program's own executable; throws std::runtime_error when it cannot be found.
std::filesystem::path OwnExecutable();

// LayoutFor(OwnExecutable()).
FileLayout OwnLayout();

}  // namespace cli
