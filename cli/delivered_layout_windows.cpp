#include "cli/delivered_layout.h"

namespace cli {

// The unpacked zip: one folder, the intro's data and flightdesk's accounts beside the programs.
FileLayout DeliveredLayout(const std::filesystem::path& bin) { return {bin, bin}; }

}  // namespace cli
