// Whole-file reads of every kind of path a user can name as a program's input.
#include "platform/files/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "testing/temporary_folder.h"

namespace {

// The paths the tests read: a folder, a file of ten bytes, an empty file and a FIFO. GoogleTest
// builds a new fixture for each test, so each gets its own set.
class ReadRegularFile : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Path("folder"));
    test::WriteFile(Path("ten"), "0123456789");
    test::WriteFile(Path("empty"), "");
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  }
  std::string Path(const char* name) const { return folder.Path(name); }

  test::TemporaryFolder folder;
};

TEST_F(ReadRegularFile, ReadsAWholeFileUpToItsLimit) {
  // A limit equal to the size still lets the file through: at 10 the buffer has 11 bytes, the
  // first ten are filled and the next read reports the end.
  for (std::size_t limit : {10, 11, 1 << 20}) {
    const files::FileContents read = files::ReadRegularFile(Path("ten").c_str(), limit);
    EXPECT_EQ(read.error, 0) << limit;
    EXPECT_EQ(read.reason, "") << limit;
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), "0123456789") << limit;
  }
  // An empty file counts as read: no bytes, but also no error, which is what tells it from a
  // refusal.
  const files::FileContents empty = files::ReadRegularFile(Path("empty").c_str(), 10);
  EXPECT_EQ(empty.error, 0);
  EXPECT_TRUE(empty.bytes.empty());
}

// A FIFO without a writer and an endless device would block or grow for ever if read.
TEST_F(ReadRegularFile, RefusesWhatIsNotAWholeRegularFileWithoutBlocking) {
  // The limit of 100 lies above the ten bytes of the file, so in those rows the kind of path
  // decides and not the size. The last two rows use a good file with too low a limit: 9 is one
  // byte short, and 0 admits only empty files.
  const struct {
    std::string path;
    std::size_t limit;
    int error;
    std::string reason;
  } cases[] = {
      {Path("missing"), 100, ENOENT, "No such file or directory"},
      {Path("ten") + "/below", 100, ENOTDIR, "Not a directory"},
      {Path("folder"), 100, EISDIR, "Is a directory"},
      {Path("fifo"), 100, -1, "not a regular file"},
      {"/dev/zero", 100, -1, "not a regular file"},
      {Path("ten"), 9, -1, "larger than 9 bytes"},
      {Path("ten"), 0, -1, "larger than 0 bytes"},
  };
  for (const auto& c : cases) {
    const files::FileContents read = files::ReadRegularFile(c.path.c_str(), c.limit);
    EXPECT_EQ(read.error, c.error) << c.path;
    EXPECT_EQ(read.reason, c.reason) << c.path;
    // A refusal must not hand over part of a file.
    EXPECT_TRUE(read.bytes.empty()) << c.path;
  }
}

TEST(DescribeSize, SaysMebibytesWhenWhole) {
  EXPECT_EQ(files::DescribeSize(64u << 20), "64 MiB");
  // One byte over a whole MiB is not rounded: 1048576 + 1 is given in bytes.
  EXPECT_EQ(files::DescribeSize((1u << 20) + 1), "1048577 bytes");
  EXPECT_EQ(files::DescribeSize(512), "512 bytes");
}

}  // namespace
