// Standard output and standard error as byte streams: a program's "\n" stays one byte on
// every system (Windows' C runtime would write "\r\n" for it in its text mode), so its
// output is the same bytes everywhere.
#pragma once

namespace files {

// Call before anything is written.
void WriteStandardOutputAsBytes();

}  // namespace files
