// flightdesk-accounts: what it writes, what it refuses, and that flightdesk accepts its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "flightdesk/account_edit.h"
#include "flightdesk/tests/test_support.h"
#include "flightdesk/tests/transcript_texts.h"
#include "testing/temporary_folder.h"

namespace {

// Runs flightdesk-accounts as a child process with the password on standard input, then compares
// its exit status, its messages and the bytes of the file with what they should be. Refusal tests
// keep the text from before the call and require it unchanged; several tests also list the folder
// to show that nothing but the account file is left there. One test logs in to flightdesk with the
// file the tool wrote, and the last takes the folder's lock directly in this process.
std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  // The iterator's order is unspecified, so the result can be compared directly only with a list
  // of one name, as the tests here do.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(AccountTool, WritesFileThatFlightdeskAccepts) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  // It says what it saved, and never the password or its hash.
  const std::pair<test::ProgramResult, std::string> saves[] = {
      {setCheap(file, "7", "agent", "first-secret\n"),
       "added account 7, user agent, with a new password, in the new file " + file + "\n"},
      {setCheap(file, "8", "clerk", "other\n"),
       "added account 8, user clerk, with a new password, in " + file + "\n"},
      {setCheap(file, "7", "agent2", "new-secret\n"),
       "replaced account 7, user agent2, with a new password, in " + file + "\n"}};
  // All three commands have run by now, in the order of the rows, since a braced list is evaluated
  // from left to right. The third therefore finds account 7 already there and replaces it, user
  // name included.
  for (const auto& [result, said] : saves) {
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, said);
    EXPECT_EQ(result.err, "");
  }
  EXPECT_EQ(folderEntries(folder.Root()), std::vector<std::string>{"accounts.conf"});

  const std::string text = test::ReadFile(file);
  // Both passwords of account 7 contain "secret", so one search covers the old and the new one.
  EXPECT_EQ(text.find("secret"), std::string::npos);
  // "\n7 agent2 " is 10 characters long, so the first hash in the file must start right after that
  // name: the replaced account has kept its place before account 8. The leading newline also means
  // that some line stands before it.
  EXPECT_EQ(text.find("$argon2id$v=19$m=8,t=1,p=1$"), text.find("\n7 agent2 ") + 10);

  const test::ProgramResult list = accountsTool({"list", file});
  EXPECT_EQ(list.out, "7 agent2\n8 clerk\n");
  EXPECT_EQ(list.exitStatus, 0);

  using namespace transcript;
  // The old password is tried first and must be refused, then the new one must open account 7.
  const test::ProgramResult session = runFlightdesk("\nagent2\nfirst-secret\nagent2\nnew-secret\n3\n", file);
  EXPECT_EQ(session.out, greeting + askLogin + refused + askLogin + found(7) + menu);
  EXPECT_EQ(session.exitStatus, 0);
}

TEST(AccountTool, KeepsCommentsAndOtherAccounts) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  writeTestAccounts(file);
  const std::string before = test::ReadFile(file);
  ASSERT_EQ(setCheap(file, "2", "tek", "fresh\n").exitStatus, 0);
  const std::string after = test::ReadFile(file);
  // The result starts with the newline before the line and stops before the one after it, hence
  // the search from at + 1. On a last line without a newline, substr stops at the end of the text.
  const auto lineOf = [](const std::string& text, const std::string& start) {
    const std::size_t at = text.find("\n" + start);
    return text.substr(at, text.find('\n', at + 1) - at);
  };
  EXPECT_EQ(after.substr(0, after.find("\n2 tek")), before.substr(0, before.find("\n2 tek")));
  EXPECT_NE(lineOf(after, "2 tek "), lineOf(before, "2 tek "));
  // Each text is searched for its own position, so the comparison holds even if the changed line
  // has another length.
  EXPECT_EQ(after.substr(after.find("\n3 lindqar")), before.substr(before.find("\n3 lindqar")));
}

// One request that the tool must turn down because of its arguments or password, while the account
// file itself is good.
struct Refusal {
  const char* name;
  std::vector<std::string> args;  // after "set --min-cost FILE"
  std::string input;
  const char* message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class AccountToolRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(AccountToolRefusalTest, ChangesNothingAndSaysWhy) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  writeTestAccounts(file);
  const std::string before = test::ReadFile(file);
  std::vector<std::string> args = {"set", "--min-cost", file};
  // The row's arguments follow the file's name, giving for example: set --min-cost FILE 6 agent.
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());

  const test::ProgramResult result = accountsTool(args, GetParam().input);
  // Status 1 stands for a refused request; a file that cannot be used gives 2 in the other tests.
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  EXPECT_EQ(test::ReadFile(file), before);
  EXPECT_EQ(folderEntries(folder.Root()), std::vector<std::string>{"accounts.conf"});
}

// An input of "\n" is an empty password, while "" is no password at all, and the two have
// different messages. 3 << 20 is 3 MiB with no newline, well past the 1 MiB limit. Account 6 may
// not take the name tek because account 2 has it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountToolRefusalTest,
    testing::Values(
        Refusal{"empty_password", {"6", "agent"}, "\n", "the password must be one word"},
        Refusal{"password_with_blank", {"6", "agent"}, "two words\n", "the password must be one word"},
        Refusal{"password_with_tab", {"6", "agent"}, "two\twords\n", "the password must be one word"},
        Refusal{"no_password", {"6", "agent"}, "", "no password given"},
        Refusal{"password_beyond_1_mib", {"6", "agent"}, std::string(3 << 20, 'p'), "longer than 1 MiB"},
        Refusal{"empty_user_name", {"6", ""}, "pw\n", "the user name must be one word"},
        Refusal{"user_name_with_blank", {"6", "an agent"}, "pw\n", "the user name must be one word"},
        Refusal{"user_name_of_other_account",
                {"6", "tek"},
                "pw\n",
                "user name \"tek\" already belongs to account 2"},
        Refusal{"number_not_a_number", {"six", "agent"}, "pw\n", "\"six\" is not a whole number"},
        Refusal{"number_with_terminal_escape", {"\x1b[2J", "agent"}, "pw\n", "\"\\x1b[2J\" is not a whole"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(AccountTool, RefusesMalformedFileWithoutTouchingIt) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  test::WriteFile(file, "1 quova not-a-hash\n");
  // Both commands have finished before the first check. Adding account 2 must fail although the
  // bad line belongs to account 1, so the tool may not skip lines it does not change.
  for (const test::ProgramResult& result :
       {setCheap(file, "2", "tek", "kej\n"), accountsTool({"list", file})}) {
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find(file + ":1: the stored password is not a valid"), std::string::npos)
        << result.err;
  }
  EXPECT_EQ(test::ReadFile(file), "1 quova not-a-hash\n");
}

}  // namespace

namespace {

TEST(AccountTool, ConcurrentChangesKeepEveryAccount) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  writeTestAccounts(file);
  constexpr int Writers = 30;
  std::vector<std::thread> writers;
  // Sized before the threads start: each writes only its own element, and the vector must not move
  // its elements meanwhile.
  std::vector<test::ProgramResult> results(Writers);
  for (int i = 0; i < Writers; ++i)
    writers.emplace_back([&, i] {
      results[i] = setCheap(file, std::to_string(100 + i), "agent" + std::to_string(i), "pw\n");
    });
  // The results may be read only after every thread has been joined.
  for (std::thread& writer : writers) writer.join();
  for (const test::ProgramResult& result : results) EXPECT_EQ(result.exitStatus, 0) << result.err;
  // Two tools that read the same old file and then replaced it one after the other would lose an
  // account. The numbers 100 to 129 are all different, so each success must add exactly one.
  EXPECT_EQ(accountCount(file), deliveredAccounts.size() + Writers);
  EXPECT_EQ(folderEntries(folder.Root()), std::vector<std::string>{"accounts.conf"});
}

struct UnusableFile {
  const char* name;
  std::string file;     // what is given as FILE
  const char* message;  // after "flightdesk-accounts: "
};

TEST(AccountTool, UnusableFileOrFolderIsRefusedWithStatus2) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  writeTestAccounts(file);
  const std::string before = test::ReadFile(file);
  const std::string second = folder.Path("second-name.conf");
  // Gives the same file a second name. Renaming a new file over one name would leave the other
  // with the old accounts.
  std::filesystem::create_hard_link(file, second);
  const UnusableFile cases[] = {
      {"hard link", second, "has 2 hard links; replacing it would part them, so nothing changed"},
      {"missing folder", folder.Path("absent/accounts.conf"), "cannot open the folder: "},
  };
  for (const UnusableFile& c : cases) {
    const test::ProgramResult result = setCheap(c.file, "6", "agent", "pw\n");
    EXPECT_EQ(result.exitStatus, 2) << c.name;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.name << ": " << result.err;
  }
  // The message has to name the missing folder, not the account file inside it.
  EXPECT_NE(
      setCheap(folder.Path("absent/accounts.conf"), "6", "agent", "pw\n").err.find(folder.Path("absent: ")),
      std::string::npos);
  EXPECT_EQ(test::ReadFile(file), before);
  EXPECT_EQ(test::ReadFile(second), before);
}

TEST(AccountTool, ByteOrderMarkStaysAtTheStart) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  test::WriteFile(file, "\xEF\xBB\xBF# accounts\n");
  ASSERT_EQ(setCheap(file, "6", "agent", "pw\n").exitStatus, 0);
  // The new account comes after the comment, and the mark is still the first three bytes.
  EXPECT_EQ(test::ReadFile(file).rfind("\xEF\xBB\xBF# accounts\n6 agent $argon2id$", 0), 0u);
}

}  // namespace

namespace {

TEST(FolderLock, SecondChangeWaitsThenGivesUpWithAMessage) {
  test::TemporaryFolder folder;
  const std::string file = folder.Path("accounts.conf");
  const auto start = std::chrono::steady_clock::now();
  {
    // Lives until the end of this block. With a wait of 0 it would fail at once if the lock were
    // already held.
    const FolderLock first(file, std::chrono::milliseconds(0));
    try {
      // Both locks are taken in one process, so the lock has to keep out a second holder there
      // too, not only another process.
      const FolderLock second(file, std::chrono::milliseconds(200));
      ADD_FAILURE() << "two holders of one folder's lock";
    } catch (const std::runtime_error& error) {
      const std::string folderName = std::filesystem::path(file).parent_path().string();
      EXPECT_EQ(std::string(error.what()),
                folderName +
                    ": another change to its accounts still holds the folder's lock after 200 ms; "
                    "nothing changed");
    }
    // start was taken before either lock, so this shows only that the second one did not give up
    // early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  }
  // Free again once the first holder is gone.
  EXPECT_NO_THROW(FolderLock(file, std::chrono::milliseconds(0)));
}

}  // namespace
