/*
 * Reads the link that Linux keeps to the running executable; a failed read gives an empty path.
 */
#include "platform/files/executable_path.h"

namespace files {

std::filesystem::path ExecutablePath(std::error_code& error) {
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace files
