// Temporary names beside an output file, and what an output path may be.
#include "platform/files/pending_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "testing/temporary_folder.h"

namespace {

TEST(TemporaryPattern, KeepsTheFolderAndFitsAFolderEntry) {
  // Byte 99 begins the first two-byte character and byte 100, the first past the cut, continues
  // it. The cut therefore moves back from 100 to 99, and only the 99 letters stay.
  const std::string accents = std::string(99, 'a') + "\xC3\xA9\xC3\xA9.png";  // "é" crosses the cut
  const struct {
    std::string path;
    std::string pattern;
  } cases[] = {
      {"/out/sheet.png", "/out/.sheet.png.part-XXXXXX"},
      {"sheet.png", ".sheet.png.part-XXXXXX"},
      {"/out/" + std::string(255, 'n'), "/out/." + std::string(100, 'n') + ".part-XXXXXX"},
      {"/out/" + accents, "/out/." + std::string(99, 'a') + ".part-XXXXXX"},
  };
  for (const auto& c : cases) EXPECT_EQ(files::TemporaryPattern(c.path), c.pattern) << c.path;
}

TEST(PendingFile, AppearsOnlyWhenCommittedAndLeavesNothingOtherwise) {
  test::TemporaryFolder folder;
  const std::string path = folder.Path("out.txt");
  {
    // The end of this block destroys the object uncommitted, which has to take the half-written
    // temporary with it.
    files::PendingFile abandoned(path);
    test::WriteFile(abandoned.TemporaryPath(), "half");
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
  files::PendingFile done(path);
  test::WriteFile(done.TemporaryPath(), "whole");
  // The text is complete by now, but only under the temporary's name until Commit renames it.
  EXPECT_FALSE(std::filesystem::exists(path));
  done.Commit();
  EXPECT_EQ(test::ReadFile(path), "whole");
  ASSERT_EQ(mkfifo(folder.Path("fifo").c_str(), 0600), 0);
  // ResolveOutput refuses the FIFO, so the constructor throws before it creates a temporary.
  EXPECT_THROW(files::PendingFile(folder.Path("fifo")), std::runtime_error);
}

}  // namespace
