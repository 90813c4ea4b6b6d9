// A four-channel ProTracker module ("M.K.") as plain data, and its file encoding.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace song {

constexpr int Channels = 4;
constexpr int Rows = 64;
constexpr int MaxSamples = 31;
constexpr int MaxOrders = 128;
constexpr int MaxPatterns = 64;  // "M.K." modules hold no more

struct ModSample {
  std::string name;               // up to 22 characters
  std::vector<std::int8_t> data;  // even length, at most 128 KiB
  int volume = 64;                // 0..64
  // In bytes, both even; loopLength 0 plays the sample once.
  std::size_t loopStart = 0;
  std::size_t loopLength = 0;
};

struct ModCell {
  int sample = 0;     // 1..31, 0 keeps the channel's sample
  int period = 0;     // Amiga period, 0 for no new note
  int effect = 0;     // 0x0..0xF
  int parameter = 0;  // 0x00..0xFF

  bool operator==(const ModCell&) const = default;
};

using ModRow = std::array<ModCell, Channels>;
using ModPattern = std::array<ModRow, Rows>;

struct ModSong {
  std::string title;  // up to 20 characters
  std::vector<ModSample> samples;
  std::vector<ModPattern> patterns;
  std::vector<int> order;  // pattern numbers, played in turn, then from the start again
};

// The file's bytes. Throws std::invalid_argument for a song that does not fit the format.
std::vector<std::uint8_t> EncodeMod(const ModSong& song);

}  // namespace song
