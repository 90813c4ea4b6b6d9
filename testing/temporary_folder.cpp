/*
 * Makes and deletes a test's own folder, and reads and writes whole files as raw bytes, with no
 * newline translation.
 */
#include "testing/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace test {

TemporaryFolder::TemporaryFolder() {
  // A name nobody has: create_directory makes the folder only when nothing has that name
  // (mkdtemp is POSIX only).
  std::random_device random;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = temporary / ("quova-test-" + std::to_string(random()));
    // False means a folder of that name was already there, so another number is tried; other
    // failures throw at once.
    if (std::filesystem::create_directory(folder)) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);  // as mkdtemp makes it
      root_ = folder.generic_string();
      return;
    }
  }
  throw std::runtime_error("cannot make a folder in " + temporary.string());
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Reports a failed removal through the code, since an exception leaving a destructor would end
  // the program.
  std::filesystem::remove_all(root_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Flushing here brings out a late write error, such as a full disk, which the stream's
  // destructor would swallow. A failed open ends up here too.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace test
