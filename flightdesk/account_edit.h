// Changes to an account file, as flightdesk-accounts makes them.
#pragma once

#include <string>

#include "flightdesk/account_file.h"

// True for a word flightdesk can read back: not empty, no white space.
bool isSingleWord(const std::string& text);
// The file's text with account `number` set to the user name and stored password: its
// line is replaced, or a line is added at the end. Every other line stays as it was.
// Throws std::runtime_error when another account already has that user name.
std::string withAccount(const AccountFile& file, int number, const std::string& userName,
                        const std::string& storedPassword);
// Writes a temporary file in the same folder and renames it over `path`, so that the
// old text stays whole until the new one is complete. Throws std::runtime_error.
void replaceFileAtomically(const std::string& path, const std::string& text);
