// The four reads every answer goes through, on standard input. Each flushes standard
// output first, so the prompt is on screen before the program waits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Thrown by a read that finds the end of standard input: the program then ends at once.
struct InputEnded {};

// The longest answer a word read takes: far beyond any real one, and it bounds memory.
constexpr std::size_t MaxAnswerBytes = std::size_t{1} << 20;

// Writes the prompt, skips white space, then takes the characters up to the next white
// space. A word longer than MaxAnswerBytes is a bad answer: the rest of its line is
// dropped and the prompt written again.
std::string readWord(std::string_view prompt);
// Skips white space, then takes one character.
char readLetter();
// Writes the prompt, skips white space and reads an optionally signed decimal integer,
// stopping at the first character that cannot continue it. When no number is there, or
// it does not fit an int, the rest of the line is dropped and the prompt written again.
int readNumber(std::string_view prompt);
// Takes exactly the next character, whatever it is.
char readRawChar();
