// Account files among the kinds of file only POSIX systems have (FIFOs, devices in /dev,
// symbolic links, owners and modes), and under a memory limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flightdesk/account_file.h"
#include "flightdesk/tests/test_support.h"
#include "testing/child_process.h"
#include "testing/temporary_folder.h"

namespace {

// Runs flightdesk and its accounts tool as child processes on files and limits that POSIX offers,
// then checks exit status, messages and what became of the file. Limits are set by ulimit in a
// shell that turns into the program through exec, so they bind the program and not the test.
// statOf reads a path's kind, owner and mode for the tests that change files.
struct stat statOf(const std::string& path) {
  struct stat info {};
  // lstat describes a symbolic link itself; stat would follow it, and S_ISLNK could then never be
  // true.
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info;
}

TEST(AccountFile, FifoOrDeviceStopsTheProgram) {
  test::TemporaryFolder folder;
  const std::string fifo = folder.Path("fifo.conf");
  // Nothing opens the other end, so a program that simply opened this FIFO for reading would block
  // instead of reporting its kind.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* fault;
  } cases[] = {
      {fifo, ": is a FIFO, not a regular file"},
      {"/dev/zero", ": is a character device, not a regular file"},
  };
  for (const auto& c : cases) {
    const test::ProgramResult result = runFlightdesk("\n", c.path);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "flightdesk: " + c.path + c.fault + "\n");
  }
}

TEST(AccountFile, RunningOutOfMemoryIsAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
  test::TemporaryFolder folder;
  const std::string path = folder.Path("accounts.conf");
  std::string text;
  // Each pass adds one short line, such as "12 u12 x" for i = 12, so the text ends at most a few
  // bytes past the limit minus 200. It stays below the size limit, and being too large cannot be
  // the fault reported.
  for (int i = 0; text.size() < MaxAccountFileBytes - 200; ++i)
    text += std::to_string(i) + " u" + std::to_string(i) + " x\n";
  test::WriteFile(path, text);
  // ulimit -v counts KiB, so this allows about 58 MiB of address space. The argument after the -c
  // script becomes $0, here the program's path, and && keeps it from starting without the limit.
  const test::ProgramResult result = test::RunProgram(
      {"/bin/sh", {"-c", "ulimit -v 60000 && exec \"$0\"", FLIGHTDESK_PATH}, {{"FLIGHTDESK_ACCOUNTS", path}}},
      "\n");
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_NE(result.err.find("not enough memory"), std::string::npos) << result.err;
}

// Without the 64 MiB the delivered accounts' cost asks for, a right password is not
// reported as wrong: the login says what is missing and ends.
TEST(AccountFile, AnAccountWithoutMemoryToCheckItIsNotAMismatch) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
  // 60000 KiB is enough to start and read the accounts but less than the 65536 KiB one check at
  // their cost needs, so the failure comes at the password.
  const test::ProgramResult result =
      test::RunProgram({"/bin/sh",
                        {"-c", "ulimit -v 60000 && exec \"$0\"", FLIGHTDESK_PATH},
                        {{"FLIGHTDESK_ACCOUNTS", DELIVERED_ACCOUNTS_PATH}}},
                       "\nquova\ntolv\n3\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "flightdesk: not enough memory to check the password\n");
  EXPECT_EQ(result.out.find("You have not logged in successfully"), std::string::npos) << result.out;
}

// A file-size limit the new text does not fit under is a write that fails: the file stays
// as it was and no temporary of password hashes is left beside it.
TEST(AccountTool, AFileSizeLimitLeavesTheFileAndNoTemporary) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  writeTestAccounts(file);
  // The shell counts -f in blocks of 512 or 1024 bytes, so a limit of 4 is at most 4096 bytes,
  // which the 8000 dashes alone exceed.
  test::WriteFile(file, test::ReadFile(file) + "#" + std::string(8000, '-') + "\n");
  const std::string before = test::ReadFile(file);
  const test::ProgramResult result =
      test::RunProgram({"/bin/sh",
                        {"-c", "ulimit -f 4 && exec \"$0\" \"$@\"", ACCOUNTS_TOOL_PATH, "set", "--min-cost",
                         file, "6", "agent"}},
                       "pw\n");
  // Passing the limit raises SIGXFSZ, which by default kills the process; an exit status of 2 with
  // the system's error text needs the write to return an error instead.
  EXPECT_EQ(result.exitStatus, 2) << result.err;
  EXPECT_NE(result.err.find("File too large"), std::string::npos) << result.err;
  EXPECT_TRUE(test::ReadFile(file) == before);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root()))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"accounts.conf"});
}

// The temporary's name fits in the folder however long the file's own name is.
TEST(AccountTool, TakesTheLongestNameAFolderTakes) {
  test::TemporaryFolder folder;
  // 250 + 5 = 255 bytes, the usual limit for one name, so a temporary named by adding a suffix to
  // this name could not be created.
  const std::string file = folder.Path(std::string(250, 'a') + ".conf");
  ASSERT_EQ(setCheap(file, "6", "agent", "pw\n").exitStatus, 0);
  EXPECT_EQ(accountCount(file), 1u);
}

TEST(AccountTool, FifoIsRefusedWithStatus2) {
  test::TemporaryFolder folder;
  const std::string fifo = folder.Path("fifo.conf");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const test::ProgramResult result = setCheap(fifo, "6", "agent", "pw\n");
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "flightdesk-accounts: " + fifo + ": is a FIFO, not a regular file\n");
}

TEST(AccountTool, SymbolicLinkKeepsPointingAtTheChangedFile) {
  test::TemporaryFolder folder;
  ASSERT_TRUE(std::filesystem::create_directory(folder.Path("real")));
  const std::string real = folder.Path("real/accounts.conf");
  writeTestAccounts(real);
  const std::string link = folder.Path("accounts.conf");
  std::filesystem::create_symlink("real/accounts.conf", link);
  const std::string dangling = folder.Path("new.conf");
  // Both link targets are relative to the folder holding the link, and this one does not exist
  // until the tool creates it.
  std::filesystem::create_symlink("real/new.conf", dangling);

  ASSERT_EQ(setCheap(link, "6", "agent", "pw\n").exitStatus, 0);
  ASSERT_EQ(setCheap(dangling, "6", "agent", "pw\n").exitStatus, 0);
  // Renaming a new file over the link's own name would leave a regular file here and the target
  // unchanged.
  EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
  EXPECT_TRUE(S_ISLNK(statOf(dangling).st_mode));
  EXPECT_EQ(accountCount(real), deliveredAccounts.size() + 1);
  EXPECT_EQ(accountCount(folder.Path("real/new.conf")), 1u);
}

TEST(AccountTool, NewFileIsReadableByItsOwnerOnly) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  ASSERT_EQ(setCheap(file, "7", "agent", "pw\n").exitStatus, 0);
  // The mask drops the file-type bits and keeps the permission bits.
  EXPECT_EQ(statOf(file).st_mode & 07777, 0600u);
}

TEST(AccountTool, ChangedFileKeepsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  writeTestAccounts(file);
  ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  // 0640 differs from the 0600 of a new file, and the tool runs as root, so a replacement that did
  // not copy owner and mode would show below.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(setCheap(file, "6", "agent", "pw\n").exitStatus, 0);
  const struct stat after = statOf(file);
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65534u);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(accountCount(file), deliveredAccounts.size() + 1);
}

}  // namespace
