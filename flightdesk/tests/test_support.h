// Running the real programs from tests, and the files they read.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramResult {
  std::string out;
  std::string err;
  int exitStatus = -1;  // -1 when the program did not exit normally
};

// A variable to set in the child's environment, or to remove from it (no value).
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

// Runs the program with `input` on standard input through a pipe.
ProgramResult runProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::string& input, const std::vector<EnvironmentChange>& environment);

// A fresh folder, removed with everything in it when the object goes away.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path(const std::string& name) const;

 private:
  std::string folder;
};

struct TestAccount {
  int number;
  const char* userName;
  const char* password;
};

// The five accounts the program is delivered with, with their initial passwords.
extern const std::vector<TestAccount> deliveredAccounts;

// Writes an account file of those accounts at the cheapest hash cost.
void writeTestAccounts(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);
