// Resident memory of a process, as the kernel reports it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace soak {

// Resident set size in KiB; empty when the process is gone.
std::optional<std::int64_t> ResidentKiB(pid_t pid);

// Growth from `first` to `last` in percent of `first`.
double GrowthPercent(std::int64_t first, std::int64_t last);

}  // namespace soak
