// flightdesk-accounts: what it writes, what it refuses, and that flightdesk accepts its file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "flightdesk/tests/test_support.h"
#include "flightdesk/tests/transcript_texts.h"

namespace {

ProgramResult accountsTool(const std::vector<std::string>& args, const std::string& input = "") {
  return runProgram(ACCOUNTS_TOOL_PATH, args, input, {});
}

ProgramResult setCheap(const std::string& file, const std::string& number, const std::string& user,
                       const std::string& passwordLine) {
  return accountsTool({"set", "--min-cost", file, number, user}, passwordLine);
}

std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(AccountTool, WritesFileThatFlightdeskAccepts) {
  TempFolder folder;
  const std::string file = folder.path("accounts.conf");
  // It says what it saved, and never the password or its hash.
  const std::pair<ProgramResult, std::string> saves[] = {
      {setCheap(file, "7", "agent", "first-secret\n"),
       "added account 7, user agent, with a new password, in the new file " + file + "\n"},
      {setCheap(file, "8", "clerk", "other\n"),
       "added account 8, user clerk, with a new password, in " + file + "\n"},
      {setCheap(file, "7", "agent2", "new-secret\n"),
       "replaced account 7, user agent2, with a new password, in " + file + "\n"}};
  for (const auto& [result, said] : saves) {
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, said);
    EXPECT_EQ(result.err, "");
  }
  EXPECT_EQ(folderEntries(folder.path("")), std::vector<std::string>{"accounts.conf"});
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  const std::string text = readFile(file);
  EXPECT_EQ(text.find("secret"), std::string::npos);
  EXPECT_EQ(text.find("$argon2id$v=19$m=8,t=1,p=1$"), text.find("\n7 agent2 ") + 10);

  const ProgramResult list = accountsTool({"list", file});
  EXPECT_EQ(list.out, "7 agent2\n8 clerk\n");
  EXPECT_EQ(list.exitStatus, 0);

  using namespace transcript;
  const ProgramResult session =
      runProgram(FLIGHTDESK_PATH, {}, "\nagent2\nfirst-secret\nagent2\nnew-secret\n3\n",
                 {{"FLIGHTDESK_ACCOUNTS", file}});
  EXPECT_EQ(session.out, greeting + askLogin + refused + askLogin + found(7) + menu);
  EXPECT_EQ(session.exitStatus, 0);
}

TEST(AccountTool, KeepsCommentsAndOtherAccounts) {
  TempFolder folder;
  const std::string file = folder.path("accounts.conf");
  writeTestAccounts(file);
  const std::string before = readFile(file);
  ASSERT_EQ(setCheap(file, "2", "tek", "fresh\n").exitStatus, 0);
  const std::string after = readFile(file);
  const auto lineOf = [](const std::string& text, const std::string& start) {
    const std::size_t at = text.find("\n" + start);
    return text.substr(at, text.find('\n', at + 1) - at);
  };
  EXPECT_EQ(after.substr(0, after.find("\n2 tek")), before.substr(0, before.find("\n2 tek")));
  EXPECT_NE(lineOf(after, "2 tek "), lineOf(before, "2 tek "));
  EXPECT_EQ(after.substr(after.find("\n3 lindqar")), before.substr(before.find("\n3 lindqar")));
}

struct Refusal {
  const char* name;
  std::vector<std::string> args;  // after "set --min-cost FILE"
  std::string input;
  const char* message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class AccountToolRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(AccountToolRefusalTest, ChangesNothingAndSaysWhy) {
  TempFolder folder;
  const std::string file = folder.path("accounts.conf");
  writeTestAccounts(file);
  const std::string before = readFile(file);
  std::vector<std::string> args = {"set", "--min-cost", file};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());

  const ProgramResult result = accountsTool(args, GetParam().input);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(folderEntries(folder.path("")), std::vector<std::string>{"accounts.conf"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountToolRefusalTest,
    testing::Values(
        Refusal{"empty_password", {"6", "agent"}, "\n", "the password must be one word"},
        Refusal{"password_with_blank", {"6", "agent"}, "two words\n", "the password must be one word"},
        Refusal{"password_with_tab", {"6", "agent"}, "two\twords\n", "the password must be one word"},
        Refusal{"no_password", {"6", "agent"}, "", "no password given"},
        Refusal{"empty_user_name", {"6", ""}, "pw\n", "the user name must be one word"},
        Refusal{"user_name_with_blank", {"6", "an agent"}, "pw\n", "the user name must be one word"},
        Refusal{"user_name_of_other_account",
                {"6", "tek"},
                "pw\n",
                "user name \"tek\" already belongs to account 2"},
        Refusal{"number_not_a_number", {"six", "agent"}, "pw\n", "\"six\" is not a whole number"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(AccountTool, RefusesMalformedFileWithoutTouchingIt) {
  TempFolder folder;
  const std::string file = folder.path("accounts.conf");
  writeFile(file, "1 quova not-a-hash\n");
  for (const ProgramResult& result : {setCheap(file, "2", "tek", "kej\n"), accountsTool({"list", file})}) {
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find(file + ":1: the stored password is not a valid"), std::string::npos)
        << result.err;
  }
  EXPECT_EQ(readFile(file), "1 quova not-a-hash\n");
}

}  // namespace
