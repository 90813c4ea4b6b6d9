#include "flightdesk/console_reads.h"

#include <cctype>
#include <climits>
#include <iostream>
#include <limits>

namespace {

using Traits = std::char_traits<char>;

bool isSpace(int c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The next character without taking it; the end of input ends the program.
int peekChar() {
  const int c = std::cin.peek();
  if (Traits::eq_int_type(c, Traits::eof())) throw InputEnded{};
  return c;
}

char takeChar() {
  const int c = peekChar();
  std::cin.get();
  return static_cast<char>(c);
}

void skipWhiteSpace() {
  std::cout.flush();
  while (isSpace(peekChar())) std::cin.get();
}

void dropRestOfLine() {
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  if (std::cin.eof()) throw InputEnded{};
}

// Reads sign and digits; false when there is no digit or the value does not fit an int.
bool scanNumber(int& value) {
  bool negative = false;
  if (peekChar() == '+' || peekChar() == '-') negative = takeChar() == '-';
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long magnitude = 0;
  bool anyDigit = false;
  // Every digit is taken, even past the limit; a number may end right at the end of
  // input, which the next read then finds.
  while (isDigit(std::cin.peek())) {
    const int digit = std::cin.get() - '0';
    anyDigit = true;
    if (magnitude <= limit) magnitude = magnitude * 10 + digit;
  }
  if (!anyDigit || magnitude > limit) return false;
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace

std::string readWord(std::string_view prompt) {
  for (;;) {
    std::cout << prompt;
    skipWhiteSpace();
    std::string word;
    for (int c = std::cin.peek(); !Traits::eq_int_type(c, Traits::eof()) && !isSpace(c);
         c = std::cin.peek()) {
      if (word.size() == MaxAnswerBytes) break;
      word += static_cast<char>(std::cin.get());
    }
    const int next = std::cin.peek();
    if (word.size() < MaxAnswerBytes || Traits::eq_int_type(next, Traits::eof()) || isSpace(next))
      return word;
    dropRestOfLine();
  }
}

char readLetter() {
  skipWhiteSpace();
  return takeChar();
}

int readNumber(std::string_view prompt) {
  for (;;) {
    std::cout << prompt;
    skipWhiteSpace();
    int value = 0;
    if (scanNumber(value)) return value;
    dropRestOfLine();
  }
}

char readRawChar() {
  std::cout.flush();
  return takeChar();
}
