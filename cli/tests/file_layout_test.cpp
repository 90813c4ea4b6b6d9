// Where a program looks for its data and configuration, for executables installed under
// several prefixes and for one in a build tree.
#include "cli/file_layout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FileLayout, InstalledProgramsLookUnderTheirOwnPrefix) {
  const struct {
    const char* executable;
    const char* data;
    const char* config;
  } cases[] = {
      {"/usr/bin/flightdesk", "/usr/share/quova", "/etc/quova"},
      {"/usr/local/bin/flightdesk", "/usr/local/share/quova", "/usr/local/etc/quova"},
      {"/opt/quova/bin/quova-capture", "/opt/quova/share/quova", "/opt/quova/etc/quova"},
      // Staged with DESTDIR: only the prefix /usr itself has its configuration in /etc.
      {"/tmp/stage/usr/bin/flightdesk", "/tmp/stage/usr/share/quova", "/tmp/stage/usr/etc/quova"},
      {"/bin/flightdesk", "/share/quova", "/etc/quova"},
  };
  for (const auto& c : cases) {
    const cli::FileLayout layout = cli::LayoutFor(c.executable);
    EXPECT_EQ(layout.data, fs::path(c.data)) << c.executable;
    EXPECT_EQ(layout.config, fs::path(c.config)) << c.executable;
  }
}

TEST(FileLayout, BuildTreeProgramsUseTheSourceDataAndTheirOwnFolder) {
  test::TemporaryFolder build;
  test::WriteFile(build.Path("CMakeCache.txt"), "");
  const fs::path bin = build.Path("bin");
  const cli::FileLayout layout = cli::LayoutFor(bin / "capture");
  EXPECT_EQ(layout.data, fs::path(SHIPPED_DATA_DIR));
  EXPECT_EQ(layout.config, bin);

  // A folder named CMakeCache.txt is no build tree.
  test::TemporaryFolder other;
  fs::create_directory(other.Path("CMakeCache.txt"));
  EXPECT_EQ(cli::LayoutFor(fs::path(other.Path("bin")) / "capture").config,
            fs::path(other.Path("etc/quova")));
}

TEST(FileLayout, OwnLayoutIsThisTestsBuildTree) {
  const fs::path executable = cli::OwnExecutable();
  EXPECT_TRUE(executable.is_absolute());
  EXPECT_EQ(cli::OwnLayout().config, executable.parent_path());
}

}  // namespace
