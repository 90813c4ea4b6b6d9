/*
 * Scans a process's /proc status text for its resident size, and computes growth between two
 * sizes.
 */
#include "tools/soak/resident.h"

#include <fstream>
#include <string>

namespace soak {

std::optional<std::int64_t> ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      std::int64_t kib = 0;
      if (status >> kib) return kib;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

double GrowthPercent(std::int64_t first, std::int64_t last) {
  // A zero or negative start gives 0, avoiding division by zero; 200 to 250 gives 25.
  return first > 0 ? 100.0 * double(last - first) / double(first) : 0.0;
}

}  // namespace soak
