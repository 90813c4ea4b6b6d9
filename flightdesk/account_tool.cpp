/*
 * Turns the command line into either a listing or a change of one account, and turns failures into
 * a message on standard error and an exit status. A change validates its arguments, resolves links
 * and parses the file before it asks for a password, then hashes that password, takes the folder's
 * lock, reads the file again and replaces it whole. The helpers report problems by throwing, and
 * the handlers in runAccountTool choose the status, so a helper that returns has succeeded.
 */
#include "flightdesk/account_tool.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/standard_output.h"
#include "flightdesk/account_edit.h"
#include "flightdesk/account_file.h"
#include "flightdesk/console_reads.h"
#include "flightdesk/echo_off.h"
#include "flightdesk/password_hash.h"
#include "platform/files/unicode_inputs.h"

namespace {

constexpr char usage[] =
    "usage: flightdesk-accounts set [--min-cost] FILE NUMBER USER\n"
    "       flightdesk-accounts list FILE\n"
    "\n"
    "Writes and reads flightdesk's account files: one account per line, its number, its\n"
    "user name and its password as a salted hash. flightdesk reads the file named by\n"
    "FLIGHTDESK_ACCOUNTS, else accounts.conf in its configuration folder (see flightdesk\n"
    "--help); the file this tool creates is readable by its owner only.\n"
    "\n"
    "set   adds account NUMBER with user name USER to FILE, or replaces the account\n"
    "      of that number; FILE is created when it does not exist. The password is\n"
    "      read twice without echo from a terminal, or as one line from standard\n"
    "      input otherwise. User names and passwords are single words: not empty,\n"
    "      no white space. Passwords are stored as Argon2id hashes at libsodium's\n"
    "      interactive cost (opslimit 2, memlimit 64 MiB).\n"
    "      --min-cost uses libsodium's cheapest cost (opslimit 1, memlimit 8 KiB)\n"
    "      instead: for test configurations only, never for real accounts.\n"
    "      Says what it saved; never shows the password or its hash.\n"
    "list  prints the number and user name of every account in FILE.\n"
    "\n"
    "A FILE that is a symbolic link has its target replaced; a FILE with several hard\n"
    "links is refused. Changes to files of one folder wait for each other.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"
    "\n"
    "Exit status: 0 done, 1 refused (nothing changed) or standard output could not be\n"
    "written, 2 wrong use, or FILE or its folder cannot be read, parsed or written.\n";

constexpr cli::Program AccountsTool{"flightdesk-accounts", usage};

// Stands in for the text of a missing file in readExisting, so a new file goes through the same
// parser as an existing one.
constexpr char newFileHeader[] =
    "# flightdesk accounts, written by flightdesk-accounts: number user-name stored-password";

// How long a change waits for another one to the same folder before it gives up.
constexpr std::chrono::seconds LockPatience{30};

// A refusal: the message goes to standard error and the tool ends with status 1.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One line of at most MaxAnswerBytes, without its line end; nothing at the end of input.
std::optional<std::string> readLine() {
  std::string line;
  // The character is held as an int so that the end of input differs from every byte. Input "abc"
  // that ends without a line end still gives "abc", while a bare line end gives an empty string,
  // not nullopt.
  for (int c = std::cin.get(); c != '\n'; c = std::cin.get()) {
    if (c == std::char_traits<char>::eof()) {
      if (line.empty()) return std::nullopt;
      break;
    }
    // Tested before the character is added: a line of exactly 1048576 bytes passes, one more byte
    // is refused, and the shift by 20 makes that limit the 1 in the message.
    if (line.size() == MaxAnswerBytes)
      throw Refusal("the password is longer than " + std::to_string(MaxAnswerBytes >> 20) + " MiB");
    line += static_cast<char>(c);
  }
  return line;
}

// The prompt goes to standard error, which leaves standard output to the tool's results.
std::string askTerminal(const char* prompt) {
  std::cerr << prompt << std::flush;
  std::optional<std::string> line;
  {
    // The guard's block ends right after the read, so the echo is back before anything more is
    // written, and also when readLine throws.
    EchoOff secret;
    line = readLine();
  }
  // The Enter that ended the answer was not echoed, so the cursor is moved to the next line here.
  std::cerr << '\n';
  if (!line) throw Refusal("no password given");
  return *line;
}

std::string readNewPassword() {
  std::string password;
  if (inputIsTerminal()) {
    password = askTerminal("New password: ");
    if (askTerminal("Same password again: ") != password)
      throw Refusal("the two passwords differ; nothing changed");
  } else {
    const std::optional<std::string> line = readLine();
    if (!line) throw Refusal("no password given on standard input");
    password = *line;
  }
  // Typed and piped passwords both pass this test; an empty line gets this far as an empty string
  // and is refused here.
  if (!isSingleWord(password)) throw Refusal("the password must be one word: not empty, no white space");
  return password;
}

int parseAccountNumber(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Both tests are needed: "2147483648" sets error, while "12x" parses as 12 and is caught because
  // stop is short of the end. "-5" is accepted, but "+5" is not, since from_chars takes no plus
  // sign.
  if (error != std::errc{} || stop != end)
    throw Refusal("the account number " + quotedForMessage(text) +
                  " is not a whole number in the 32-bit range");
  return number;
}

AccountFile readExisting(const std::string& path) {
  const std::optional<std::string> text = readFileText(path);
  return parseAccountFile(path, text ? *text : std::string(newFileHeader) + "\n");
}

// File work uses the resolved target, while the closing message names the path as the user gave
// it.
int setAccount(bool cheapest, const std::string& path, const std::string& numberText,
               const std::string& userName) {
  const int number = parseAccountNumber(numberText);
  if (!isSingleWord(userName)) throw Refusal("the user name must be one word: not empty, no white space");
  // Resolved before the lock is taken, so the lock belongs to the folder that holds the real file,
  // and the link itself is not replaced.
  const std::string target = resolveLinks(path);
  // A file that cannot be changed is refused before the password is asked for.
  readExisting(target);
  const std::string password = readNewPassword();
  std::string stored;
  // Done before locking, so other changes to the folder do not wait while someone types or the
  // hash is computed.
  if (!hashPassword(password, cheapest ? HashCost::cheapest : HashCost::interactive, stored))
    throw Refusal("not enough memory to hash the password");
  // Held until the function returns. The file must be read again under it: another change may have
  // been saved since the first parse, and writing from that older content would lose it.
  const FolderLock lock(target, LockPatience);
  const bool fileExisted = readFileText(target).has_value();
  const AccountFile file = readExisting(target);
  replaceFileAtomically(target, withAccount(file, number, userName, stored));

  const auto& accounts = file.accounts;
  // Searches the accounts as they were read before the change, so a match means the number was
  // already there.
  const bool replaced = std::any_of(accounts.begin(), accounts.end(),
                                    [&](const AccountLine& account) { return account.number == number; });
  std::cout << (replaced ? "replaced" : "added") << " account " << number << ", user " << userName
            << ", with a new password, in " << (fileExisted ? "" : "the new file ") << path << '\n';
  // By now the account is saved; status 1 here means only that the message could not be written.
  return cli::FinishStandardOutput("flightdesk-accounts") ? 0 : 1;
}

int listAccounts(const std::string& path) {
  const std::optional<std::string> text = readFileText(path);
  // A missing file is an error here, whereas setAccount starts a new one.
  if (!text) throw AccountFileError(path, 0, "does not exist");
  // The whole file is parsed before the first account is printed, so a parse error leaves no
  // partial list.
  for (const AccountLine& account : parseAccountFile(path, *text).accounts)
    std::cout << account.number << ' ' << account.userName << '\n';
  return cli::FinishStandardOutput("flightdesk-accounts") ? 0 : 1;
}

}  // namespace

int runAccountTool(int argc, char** argv) {
  if (auto answered = cli::AnswerHelpOrVersion(AccountsTool, argc, argv)) return *answered;
  // Paths may hold any character: the arguments come as UTF-8 on every system.
  const std::vector<std::string> args = files::ProgramArguments(argc, argv);
  const bool set = !args.empty() && args[0] == "set";
  const bool cheapest = set && args.size() > 1 && args[1] == "--min-cost";
  // Index of FILE: "set f 7 ann" has 4 arguments and first 1, "set --min-cost f 7 ann" has 5 and
  // first 2, so the count must be first + 3.
  const std::size_t first = cheapest ? 2 : 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The option is accepted only directly after set; "list --min-cost" is refused as unknown.
    if (cli::LooksLikeOption(args[i]) && !(cheapest && i == 1))
      return cli::RefuseCommandLine(AccountsTool, "unknown option " + args[i]);
  }
  const bool setUse = set && args.size() == first + 3;
  const bool listUse = args.size() == 2 && args[0] == "list";
  if (!setUse && !listUse) {
    return cli::RefuseCommandLine(AccountsTool,
                                  "usage: flightdesk-accounts set [--min-cost] FILE NUMBER USER | list FILE");
  }
  try {
    if (!startPasswordHashing()) throw Refusal("the password library cannot start");
    if (listUse) return listAccounts(args[1]);
    return setAccount(cheapest, args[first], args[first + 1], args[first + 2]);
  } catch (const AccountFileError& error) {
    std::cerr << "flightdesk-accounts: " << error.what() << '\n';
    return 2;
  } catch (const std::runtime_error& error) {
    // Besides Refusal this takes the plain runtime_error that FolderLock throws when its wait runs
    // out, before anything is written.
    std::cerr << "flightdesk-accounts: " << error.what() << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "flightdesk-accounts: not enough memory\n";
    return 1;
  }
}
