// Whether the benchmark table is printed in colour.
#pragma once

namespace bench {

// Only onto a terminal that shows colour codes (TERM set and not "dumb"), and never when the
// user asked for none: NO_COLOR set and not empty, the convention of no-color.org.
bool UsesColour(bool onTerminal, const char* term, const char* noColor);

}  // namespace bench
