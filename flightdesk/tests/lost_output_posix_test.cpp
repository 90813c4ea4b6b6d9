// Standard output that takes nothing (/dev/full, which only POSIX systems have): the
// programs say that output was lost and end with status 1.
#include <gtest/gtest.h>

#include "flightdesk/tests/test_support.h"
#include "testing/temporary_folder.h"

namespace {

TEST(Transcript, LostOutputIsAnError) {
  test::TemporaryFolder folder;
  const std::string accounts = folder.Path("accounts.conf");
  writeTestAccounts(accounts);
  // The shell gives the program a standard output that takes nothing.
  const test::ProgramResult result = test::RunProgram(
      {"/bin/sh", {"-c", "exec \"$0\" >/dev/full", FLIGHTDESK_PATH}, {{"FLIGHTDESK_ACCOUNTS", accounts}}},
      "\nlindqar\nbram\n3\n");
  EXPECT_EQ(result.err, "flightdesk: write error on standard output\n");
  EXPECT_EQ(result.exitStatus, 1);
}

TEST(AccountTool, LostOutputIsAnError) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  writeTestAccounts(file);
  // The shell gives the tool a standard output that takes nothing; a set is still made.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"list", file}, {"set", "--min-cost", file, "6", "agent"}}) {
    std::vector<std::string> shellArgs = {"-c", "exec \"$0\" \"$@\" >/dev/full", ACCOUNTS_TOOL_PATH};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    const test::ProgramResult result = test::RunProgram({"/bin/sh", shellArgs}, "pw\n");
    EXPECT_EQ(result.err, "flightdesk-accounts: write error on standard output: No space left on device\n");
    EXPECT_EQ(result.exitStatus, 1);
  }
  EXPECT_EQ(accountCount(file), deliveredAccounts.size() + 1);
}

}  // namespace
