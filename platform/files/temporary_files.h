// What creating a temporary and removing it on a signal take from the system, one file
// per platform (temporary_files_<platform>.cpp), and the list of temporaries to remove,
// which a signal handler reads.
#pragma once

#include <string>

namespace files {

// Creates an empty file from `pattern` (ending in XXXXXX) with the permissions a new file
// gets; returns its name, or an empty string with errno set.
std::string CreateTemporary(const std::string& pattern);

// Lists `path` for removal when a signal ends the process; returns the slot to pass to
// Unlist, or -1 when every slot is taken.
int ListForRemoval(const std::string& path);
void Unlist(int slot);
// Slots 0 to RemovalSlots - 1: the path listed in one, or null. Safe in a signal handler.
inline constexpr int RemovalSlots = 8;  // the tools write one file at a time
const char* ListedPath(int slot);

}  // namespace files
