// The four reads, on the input that tells them apart.
#include "flightdesk/console_reads.h"

#include <gtest/gtest.h>

#include "flightdesk/tests/console_capture.h"

namespace {

// Checks how the console reads split up their input: what each returns, how often it prompts and
// what it leaves for the next read. ConsoleCapture puts a text behind std::cin and collects
// std::cout while it lives, so successive reads in a test continue in the same text. Where the
// input ends before an answer is found, the read must throw InputEnded.
TEST(ConsoleReads, WordSkipsWhiteSpaceAndStopsBeforeNext) {
  ConsoleCapture console(" \n\t Anna Berg\n");
  EXPECT_EQ(readWord("> "), "Anna");
  EXPECT_EQ(console.leftover(), " Berg\n");
  EXPECT_EQ(readWord("> "), "Berg");
  EXPECT_EQ(console.leftover(), "\n");
  EXPECT_EQ(console.written(), "> > ");
}

TEST(ConsoleReads, WordMayEndAtEndOfInput) {
  ConsoleCapture console("bram");
  EXPECT_EQ(readWord(""), "bram");
  EXPECT_THROW(readWord(""), InputEnded);
}

TEST(ConsoleReads, WordUpToTheCapIsTakenWhole) {
  const std::string longest(MaxAnswerBytes, 'w');
  // A word of exactly the cap must be accepted both before a blank and at the end of the input.
  for (const char* after : {" next\n", ""}) {
    ConsoleCapture console(longest + after);
    EXPECT_EQ(readWord("> "), longest);
    EXPECT_EQ(console.leftover(), after);
    EXPECT_EQ(console.written(), "> ");
  }
}

TEST(ConsoleReads, LongerWordIsBadAnswerWithRestOfItsLine) {
  // The first word is MaxAnswerBytes + 2 long. If only that word were dropped, the second prompt
  // would get "and" instead of "next".
  ConsoleCapture console(std::string(MaxAnswerBytes + 1, 'w') + "w and more\n  next word\n");
  EXPECT_EQ(readWord("> "), "next");
  EXPECT_EQ(console.written(), "> > ");
  EXPECT_EQ(console.leftover(), " word\n");
}

TEST(ConsoleReads, LongerWordEndingTheInputEndsTheRead) {
  // There is no newline to skip to, so dropping the rest of the line meets the end of the input.
  ConsoleCapture console(std::string(MaxAnswerBytes * 3, 'w'));
  EXPECT_THROW(readWord("> "), InputEnded);
}

TEST(ConsoleReads, LetterSkipsWhiteSpaceAndTakesOneCharacter) {
  ConsoleCapture console("\n  12\n");
  EXPECT_EQ(readLetter(), '1');
  EXPECT_EQ(console.leftover(), "2\n");
}

TEST(ConsoleReads, RawCharacterTakesWhateverComesNext) {
  ConsoleCapture console("\nx");
  EXPECT_EQ(readRawChar(), '\n');
  EXPECT_EQ(readRawChar(), 'x');
  EXPECT_THROW(readRawChar(), InputEnded);
}

struct NumberCase {
  const char* input;
  int value;
  int prompts;           // how often the prompt was written
  const char* leftover;  // what the read left for the next one
};

// PrintToString quotes the text and escapes its newlines, which keeps the case on one line.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << testing::PrintToString(std::string(c.input)); }

class NumberReadTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberReadTest, ReadsOrAsksAgain) {
  const NumberCase& c = GetParam();
  ConsoleCapture console(c.input);
  EXPECT_EQ(readNumber("> "), c.value);
  std::string prompts;
  for (int i = 0; i < c.prompts; ++i) prompts += "> ";
  EXPECT_EQ(console.written(), prompts);
  EXPECT_EQ(console.leftover(), c.leftover);
}

// An unreadable or too large number costs the rest of its line: after 2147483648 the 1 is dropped
// too, and 7 answers the second prompt. In the last case three lines fail, so 8 comes at the
// fourth. The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit an
// int.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReadTest,
    testing::Values(NumberCase{"1234\n", 1234, 1, "\n"}, NumberCase{"\n  -17x\n", -17, 1, "x\n"},
                    NumberCase{"+5 6\n", 5, 1, " 6\n"}, NumberCase{"2147483647\n", 2147483647, 1, "\n"},
                    NumberCase{"-2147483648\n", -2147483647 - 1, 1, "\n"},
                    NumberCase{"2147483648 1\n7\n", 7, 2, "\n"}, NumberCase{"-2147483649\n7\n", 7, 2, "\n"},
                    NumberCase{"123456789012345678901234567890\n7\n", 7, 2, "\n"},
                    NumberCase{"abc 12\n-\n+ 3\n8", 8, 4, ""}));

TEST(ConsoleReads, NumberReadEndsWhenInputEndsInUnreadableLine) {
  ConsoleCapture console("abc");
  EXPECT_THROW(readNumber("> "), InputEnded);
  // Only one prompt: the input ends while the bad line is being dropped, before the question is
  // asked again.
  EXPECT_EQ(console.written(), "> ");
}

}  // namespace
