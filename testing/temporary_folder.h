// A fresh folder for one test, removed with everything in it when the object goes away.
#pragma once

#include <string>

namespace test {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Root() const { return root_; }
  // Root()/name; the file or folder is not made.
  std::string Path(const std::string& name) const { return root_ + "/" + name; }

 private:
  std::string root_;
};

// The whole file, or "" when it cannot be read.
std::string ReadFile(const std::string& path);
// Writes the bytes, replacing the file; throws std::runtime_error when it cannot.
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace test
