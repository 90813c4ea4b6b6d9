// The account configuration as flightdesk reads it: what it refuses, and the delivered file.
#include "flightdesk/account_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "flightdesk/password_hash.h"
#include "flightdesk/tables.h"
#include "flightdesk/tests/test_support.h"
#include "testing/temporary_folder.h"

namespace {

// Checks the account file parser and the start of flightdesk against good and faulty account
// texts, some parsed in this process and some given to the program as files. The stored passwords
// come from one cheap hash, made before main runs, which is why this helper starts password
// hashing itself. hashAtCost rewrites the cost in that hash, and the table of faulty files is
// built from both. Tests that call setUpAccountTable replace the global unmatchablePasswords, so
// they read it only after each call.
std::string cheapHash(const std::string& password) {
  EXPECT_TRUE(startPasswordHashing());
  std::string stored;
  EXPECT_TRUE(hashPassword(password, HashCost::cheapest, stored));
  return stored;
}

// One faulty file and what the message must contain. The position and the fault are searched for
// separately, so a row can quote just part of a long message.
struct BadFile {
  const char* name;
  std::string text;
  const char* where;  // what follows the file's name in the message
  const char* fault;
};

// Must stay above badFiles: globals in one source file are initialised in order of definition, and
// the rows there copy this string. Its salt is new in each run, so tests compare with the variable
// and not with a literal.
const std::string hash = cheapHash("x");

// The cheap hash with another cost: libsodium decodes it as valid.
std::string hashAtCost(const std::string& cost) {
  // The salt and hash still belong to the old cost, so the result has a valid form but no longer
  // matches "x". It serves for tests of the cost, not of a password.
  std::string stored = hash;
  // 7 is the length of "m=8,t=1"; the new cost may be longer.
  return stored.replace(stored.find("m=8,t=1"), 7, cost);
}

const BadFile badFiles[] = {
    {"too_few_fields", "1 quova\n",
     ":1: ", "expected 3 fields (number, user name, stored password), found 2"},
    {"too_many_fields", "# accounts\n\n1 quova " + hash + " extra\n", ":3: ", "found 4"},
    {"number_not_a_number", "one quova " + hash + "\n",
     ":1: ", "account number \"one\" is not a whole number"},
    {"number_too_large", "2147483648 quova " + hash + "\n",
     ":1: ", "is not a whole number in the 32-bit range"},
    {"duplicate_number", "1 quova " + hash + "\n2 tek " + hash + "\n1 pux " + hash,
     ":3: ", "duplicate account number 1 (first on line 1)"},
    {"duplicate_user_name", "1 quova " + hash + "\n  # note\n2 quova " + hash + "\n",
     ":3: ", "duplicate user name \"quova\" (first on line 1)"},
    {"stored_password_not_a_hash", "1 quova tolv\n",
     ":1: ", "the stored password is not a valid Argon2id hash string"},
    {"stored_password_without_hash_part", "1 quova " + hash.substr(0, hash.rfind('$')) + "\n",
     ":1: ", "not a valid Argon2id hash"},
    {"stored_password_of_other_algorithm",
     "1 quova $argon2i$v=19$m=32768,t=4,p=1$c29tZXNhbHQ$iWh06vD8Fy27wf9npn6FXWiCX4K6pW6Ue1Bnzz07Z8A\n",
     ":1: ", "not a valid Argon2id hash"},
    {"no_account", "# nothing yet\n\n", ": ", "holds no account"},
    {"memory_cost_beyond_sensitive", "1 quova " + hash + "\n2 tek " + hashAtCost("m=4194304,t=1") + "\n",
     ":2: ", "the stored password's cost m=4194304,t=1 lies outside m=8,t=1 to m=1048576,t=4"},
    {"time_cost_beyond_sensitive", "1 quova " + hashAtCost("m=4194304,t=1000000") + "\n",
     ":1: ", "cost m=4194304,t=1000000 lies outside"},
    {"one_pass_too_many", "1 quova " + hashAtCost("m=65536,t=5") + "\n",
     ":1: ", "cost m=65536,t=5 lies outside"},
    {"one_kib_too_many", "1 quova " + hashAtCost("m=1048577,t=1") + "\n", ":1: ", "cost m=1048577,t=1 lies"},
    {"terminal_escape_in_field_is_escaped",
     "\x1b[2J\x9b"
     "1m\"\\ quova " +
         hash + "\n",
     ":1: ", "account number \"\\x1b[2J\\x9b1m\\\"\\\\\" is not a whole number"},
    {"huge_field_is_cut", std::string(10'000'000, '7') + " quova " + hash + "\n",
     ":1: ", "\"7777777777777777777777777777777777777777\"... (10000000 bytes, the first 40 shown) is not"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to share BadFile's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class BadAccountFileTest : public testing::TestWithParam<BadFile> {};

TEST_P(BadAccountFileTest, StopsBeforeGreetingNamingFileAndLine) {
  const std::string_view text = GetParam().text;
  test::TemporaryFolder folder;
  const std::string path = folder.Path("accounts.conf");
  test::WriteFile(path, GetParam().text);
  // The input holds a whole session, so a program that went on despite the bad file would have
  // something to answer and standard output would not stay empty.
  const test::ProgramResult result = runFlightdesk("\nquova\ntolv\n3\n", path);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("flightdesk: " + path + GetParam().where), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(GetParam().fault), std::string::npos) << result.err;
  // One short line, whatever the file holds.
  EXPECT_LT(result.err.size(), 400u) << text.substr(0, 80);
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
  // The first newline is also the last byte, so the message is exactly one line.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadAccountFileTest, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them to be unique, which binds the name column of badFiles.
                           return std::string(info.param.name);
                         });

TEST(AccountFile, MissingUnreadableOrEndlessFileStopsTheProgram) {
  test::TemporaryFolder folder;
  const std::string large = folder.Path("large.conf");
  // The first line is a valid account and the rest is one comment as long as the whole limit, so
  // the size is the only fault the file has.
  test::WriteFile(large, "1 quova " + hash + "\n" + std::string(MaxAccountFileBytes, '#'));
  const struct {
    std::string path;
    const char* fault;
  } cases[] = {
      {folder.Root(), ": is a folder, not a regular file"},
      {large, ": is larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    const test::ProgramResult result = runFlightdesk("\n", c.path);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "flightdesk: " + c.path + c.fault + "\n");
  }
}

TEST(AccountFile, NoFileSaysHowToMakeTheFirstAccount) {
  test::TemporaryFolder folder;
  const std::string absent = folder.Path("absent.conf");
  const test::ProgramResult result = runFlightdesk("\n", absent);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.out, "");
  // The tool is named by the path the program finds for itself, which is a Windows path
  // under Wine: the message must name the real tool beside the program.
  const std::string start =
      "flightdesk: there is no account file " + absent + " yet; make the first account with: ";
  const std::string end = " set " + absent + " 1 USER-NAME\n";
  // rfind at position 0 tests for a prefix. This and the next check are ASSERTs because the substr
  // below cuts out the tool's path by their lengths.
  ASSERT_EQ(result.err.rfind(start, 0), 0u) << result.err;
  ASSERT_TRUE(result.err.ends_with(end)) << result.err;
  const std::string tool = result.err.substr(start.size(), result.err.size() - start.size() - end.size());
  const std::filesystem::path program(FLIGHTDESK_PATH);
  // The extension is taken from the program itself: empty on POSIX systems, .exe on Windows.
  EXPECT_EQ(std::filesystem::path(tool).filename(), "flightdesk-accounts" + program.extension().string());
  // equivalent compares the files and not the spelling of their paths, so the tool named in the
  // message must exist.
  EXPECT_TRUE(
      std::filesystem::equivalent(tool, program.parent_path() / std::filesystem::path(tool).filename()));
}

TEST(AccountFile, CostsFromCheapestToSensitiveAreAccepted) {
  // The last two pair the highest memory with the lowest time and the reverse, so each value has
  // to be judged against its own range.
  for (const char* cost : {"m=8,t=1", "m=65536,t=2", "m=1048576,t=4", "m=1048576,t=1", "m=8,t=4"}) {
    const AccountFile file = parseAccountFile("accounts.conf", "1 quova " + hashAtCost(cost) + "\n");
    ASSERT_EQ(file.accounts.size(), 1u) << cost;
  }
}

TEST(AccountFile, ByteOrderMarkIsSkipped) {
  const AccountFile file = parseAccountFile("accounts.conf",
                                            "\xEF\xBB\xBF"
                                            "1 quova " +
                                                hash + "\n");
  ASSERT_EQ(file.accounts.size(), 1u);
  EXPECT_EQ(file.accounts[0].number, 1);
  EXPECT_TRUE(file.byteOrderMark);
  // The mark is kept as a flag and left out of the line; in the line it would stick to the number
  // and make it unreadable.
  EXPECT_EQ(file.lines[0], "1 quova " + hash);
}

// A login checks once at each cost the accounts hold, from the cheapest, whatever name is typed.
TEST(AccountFile, ALoginChecksOnceAtEveryCostTheAccountsHold) {
  // Reads the global list anew at each call, so it shows the state left by the latest
  // setUpAccountTable.
  auto costs = [] {
    std::vector<PasswordCost> each;
    for (const std::string& stored : unmatchablePasswords) each.push_back(storedPasswordCost(stored).value());
    return each;
  };
  test::TemporaryFolder folder;
  const std::string cheap = folder.Path("cheap.conf");
  writeTestAccounts(cheap);
  setUpAccountTable(cheap);
  EXPECT_EQ(costs(), (std::vector<PasswordCost>{{8, 1}}));
  // A copy, because the calls below replace the global list.
  const std::vector<std::string> first = unmatchablePasswords;
  setUpAccountTable(DELIVERED_ACCOUNTS_PATH);
  EXPECT_EQ(costs(), (std::vector<PasswordCost>{{65536, 2}}));
  const std::string mixed = folder.Path("mixed.conf");
  // Four accounts with three different costs, the cheapest last and m=16,t=3 twice: the expected
  // list has each cost once, in ascending order.
  test::WriteFile(mixed, "1 a " + hashAtCost("m=16,t=3") + "\n2 b " + hashAtCost("m=65536,t=2") + "\n3 c " +
                             hashAtCost("m=16,t=3") + "\n4 d " + hashAtCost("m=8,t=1") + "\n");
  setUpAccountTable(mixed);
  EXPECT_EQ(costs(), (std::vector<PasswordCost>{{8, 1}, {16, 3}, {65536, 2}}));
  // A fresh salt and hash each time: no typed word is meant to pass them.
  setUpAccountTable(cheap);
  // The same file gives the same cost, so only the salt and hash can make the two lists differ.
  EXPECT_NE(unmatchablePasswords, first);
  EXPECT_EQ(checkPassword("", unmatchablePasswords[0]), PasswordCheck::differs);
}

TEST(AccountFile, CommentsBlankLinesAndTabsAreAccepted) {
  const std::string text =
      "# first\n\n \t\n1\tquova   " + hash + " \n  #2 tek " + hash + "\n3 lindqar " + hash;
  const AccountFile file = parseAccountFile("accounts.conf", text);
  ASSERT_EQ(file.accounts.size(), 2u);
  EXPECT_EQ(file.accounts[0].lineNumber, 4);
  EXPECT_EQ(file.accounts[0].number, 1);
  EXPECT_EQ(file.accounts[0].userName, "quova");
  EXPECT_EQ(file.accounts[0].storedPassword, hash);
  EXPECT_EQ(file.accounts[1].lineNumber, 6);
  EXPECT_EQ(file.accounts[1].userName, "lindqar");
}

TEST(AccountFile, DeliveredFileHoldsTheFiveAccountsInOrderAtInteractiveCost) {
  ASSERT_TRUE(startPasswordHashing());
  const std::vector<AccountLine> accounts = loadAccounts(DELIVERED_ACCOUNTS_PATH);
  // Equal sizes are required before the loop, which indexes both lists with the same i.
  ASSERT_EQ(accounts.size(), deliveredAccounts.size());
  for (std::size_t i = 0; i < accounts.size(); ++i) {
    EXPECT_EQ(accounts[i].number, deliveredAccounts[i].number);
    EXPECT_EQ(accounts[i].userName, deliveredAccounts[i].userName);
    EXPECT_EQ(accounts[i].storedPassword.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0), 0u);
    EXPECT_EQ(checkPassword(deliveredAccounts[i].password, accounts[i].storedPassword),
              PasswordCheck::matches);
    // The next account's password must fail, and the last account takes the first one's: for i =
    // 4, (4 + 1) % 5 is 0. The 5 has to follow the number of delivered accounts.
    EXPECT_EQ(checkPassword(deliveredAccounts[(i + 1) % 5].password, accounts[i].storedPassword),
              PasswordCheck::differs);
  }
}

}  // namespace
