/*
 * A fixed array of slots that ordinary code fills and clears, while a signal handler may read it
 * at any moment through ListedPath.
 */
#include <array>
#include <atomic>
#include <string>

#include "platform/files/temporary_files.h"

namespace files {

namespace {

struct RemovalSlot {
  std::atomic<bool> listed{false};
  std::string path;  // written only while not listed
};
std::array<RemovalSlot, RemovalSlots> removals;

}  // namespace

int ListForRemoval(const std::string& path) {
  for (int i = 0; i < RemovalSlots; ++i) {
    RemovalSlot& slot = removals[std::size_t(i)];
    if (slot.listed.load()) continue;
    // The path comes first and the flag second: a handler that runs in between sees an unlisted
    // slot and does not touch the half-written string.
    slot.path = path;
    slot.listed.store(true);
    return i;
  }
  return -1;
}

void Unlist(int slot) {
  if (slot >= 0) removals[std::size_t(slot)].listed.store(false);
}

const char* ListedPath(int slot) {
  const RemovalSlot& listed = removals[std::size_t(slot)];
  return listed.listed.load() ? listed.path.c_str() : nullptr;
}

}  // namespace files
