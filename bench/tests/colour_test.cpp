/*
 * Checks the colour decision against a table of cases. The first two rows get colour; each later
 * row has exactly one reason to refuse it, so a failing row points at the condition that broke.
 */
#include "bench/colour.h"

#include <gtest/gtest.h>

namespace {

TEST(BenchColour, OnlyOnATerminalThatShowsItAndNeverWithNoColor) {
  const struct {
    bool onTerminal;
    const char* term;
    const char* noColor;
    bool colour;
  } cases[] = {
      {true, "xterm-256color", nullptr, true},
      {true, "xterm-256color", "", true},  // NO_COLOR counts only when it holds something
      {true, "xterm-256color", "1", false},
      {true, "linux", "0", false},  // whatever it holds
      {false, "xterm-256color", nullptr, false},
      {true, "dumb", nullptr, false},
      {true, "", nullptr, false},
      {true, nullptr, nullptr, false},
  };
  for (const auto& example : cases) {
    // Streaming a null C string is undefined, so null is shown as "(unset)", which also tells it
    // from an empty value.
    EXPECT_EQ(bench::UsesColour(example.onTerminal, example.term, example.noColor), example.colour)
        << example.onTerminal << " TERM=" << (example.term ? example.term : "(unset)")
        << " NO_COLOR=" << (example.noColor ? example.noColor : "(unset)");
  }
}

}  // namespace
