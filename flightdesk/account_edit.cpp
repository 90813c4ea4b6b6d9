/*
 * Builds the new text of an account file in memory from one that is already parsed, with the path
 * and word checks such an edit needs; nothing here writes to disk.
 */
#include "flightdesk/account_edit.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

std::string folderOf(const std::string& path) {
  // As UTF-8 both ways: on Windows a path made from a std::string reads it in the user's code page.
  const std::u8string folder =
      std::filesystem::path(std::u8string(path.begin(), path.end())).parent_path().u8string();
  return folder.empty() ? "." : std::string(folder.begin(), folder.end());
}

bool isSingleWord(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(),
                                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string withAccount(const AccountFile& file, int number, const std::string& userName,
                        const std::string& storedPassword) {
  std::vector<std::string> lines = file.lines;
  const std::string line = std::to_string(number) + " " + userName + " " + storedPassword;
  bool replaced = false;
  // The loop goes on after a replacement, because a later account may still hold the user name:
  // with 1 ann and 2 bob, setting 1 to bob changes the copy, then throws at account 2.
  for (const AccountLine& account : file.accounts) {
    if (account.number == number) {
      lines[static_cast<std::size_t>(account.lineNumber - 1)] = line;
      replaced = true;
    } else if (account.userName == userName) {
      throw std::runtime_error("user name " + quotedForMessage(userName) + " already belongs to account " +
                               std::to_string(account.number));
    }
  }
  if (!replaced) lines.push_back(line);
  std::string text = file.byteOrderMark ? "\xEF\xBB\xBF" : "";
  // Each line gets a newline, so a last line that had none gains one.
  for (const std::string& each : lines) text += each + "\n";
  return text;
}
