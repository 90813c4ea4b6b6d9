// Reading a whole input file of the programs (a picture, a song) without the ways a
// stream read can go wrong: a folder, a FIFO or a device never blocks or runs on for
// ever, and a file past its limit is refused before it is read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace files {

struct FileContents {
  std::vector<unsigned char> bytes;
  int error = 0;       // 0 when read; otherwise the errno value, or -1 for the reasons below
  std::string reason;  // empty when read; else why not, as a message's last words
};

// The whole of a regular file of at most `limit` bytes. Refuses a folder ("Is a
// directory"), anything else that is not a regular file ("not a regular file") and a file
// larger than the limit ("larger than 64 MiB" for a limit of 64 MiB).
FileContents ReadRegularFile(const char* path, std::size_t limit);

// "64 MiB", "512 bytes": how the limits read in messages.
std::string DescribeSize(std::size_t bytes);

}  // namespace files
