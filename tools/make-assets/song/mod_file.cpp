/*
 * Turns a ModSong into the bytes of a module, from front to back. EncodeMod checks the title, the
 * counts and the order list first; the Put helpers then append to one growing vector, and samples
 * and cells are checked just before they are written. Nothing is patched afterwards, so the order
 * of the calls is the layout of the file. A broken rule throws, and the bytes built so far are
 * dropped with it.
 */
#include "tools/make-assets/song/mod_file.h"

#include <algorithm>
#include <stdexcept>

namespace song {

namespace {

constexpr std::size_t NameLength = 22;
constexpr std::size_t TitleLength = 20;
// The header stores a length as a 16-bit count of two-byte words, so the limit is 65535 * 2 =
// 131070 bytes.
constexpr std::size_t MaxSampleBytes = 2 * 0xFFFF;
// ProTracker's conventional "restart" byte; players begin again at the first order.
constexpr std::uint8_t RestartByte = 127;
// Effect 8 (panning) is no effect of the format: some players take it, others ignore it, so
// a song that uses it sounds different in each.
constexpr int UnplayedEffect = 0x8;

void Require(bool condition, const char* what) {
  if (!condition) throw std::invalid_argument(what);
}

// Pads with zero bytes and cuts longer text without a word, so callers check the length first.
// Text of the full width gets no terminator.
void PutText(std::vector<std::uint8_t>& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? std::uint8_t(text[i]) : 0);
}

// High byte first, as the format wants: 0x1AC becomes 01 AC. Bits above the sixteenth are lost,
// which the checks on sample length prevent.
void PutWord(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(std::uint8_t(value >> 8));
  out.push_back(std::uint8_t(value & 0xFF));
}

void PutSampleHeader(std::vector<std::uint8_t>& out, const ModSample& sample) {
  Require(sample.name.size() <= NameLength, "sample name too long");
  Require(sample.data.size() % 2 == 0 && sample.data.size() <= MaxSampleBytes, "bad sample length");
  Require(sample.volume >= 0 && sample.volume <= 64, "bad sample volume");
  // Offsets are stored halved, so an odd one would be rounded down.
  Require(sample.loopStart % 2 == 0 && sample.loopLength % 2 == 0, "odd loop");
  Require(sample.loopStart + sample.loopLength <= sample.data.size(), "loop past the sample's end");
  PutText(out, sample.name, NameLength);
  PutWord(out, sample.data.size() / 2);
  out.push_back(0);  // finetune
  out.push_back(std::uint8_t(sample.volume));
  const bool looped = sample.loopLength > 0;
  PutWord(out, looped ? sample.loopStart / 2 : 0);
  PutWord(out, looped ? sample.loopLength / 2 : 1);  // one word means "no loop"
}

void PutCell(std::vector<std::uint8_t>& out, const ModCell& cell) {
  Require(cell.sample >= 0 && cell.sample <= MaxSamples, "bad sample number");
  Require(cell.period >= 0 && cell.period <= 0xFFF, "bad period");
  Require(cell.effect >= 0 && cell.effect <= 0xF && cell.parameter >= 0 && cell.parameter <= 0xFF,
          "bad effect");
  Require(cell.effect != UnplayedEffect, "effect 8 is not one every player plays");
  // The sample number is split over two bytes around the 12-bit period. Sample 17 (0x11) with
  // period 428 (0x1AC), effect 0xC and parameter 0x20 gives 11 AC 1C 20.
  out.push_back(std::uint8_t((cell.sample & 0xF0) | (cell.period >> 8)));
  out.push_back(std::uint8_t(cell.period & 0xFF));
  out.push_back(std::uint8_t(((cell.sample & 0x0F) << 4) | cell.effect));
  out.push_back(std::uint8_t(cell.parameter));
}

}  // namespace

std::vector<std::uint8_t> EncodeMod(const ModSong& song) {
  Require(song.title.size() <= TitleLength, "title too long");
  Require(song.samples.size() <= MaxSamples, "too many samples");
  Require(!song.order.empty() && song.order.size() <= MaxOrders, "bad song length");
  // Has to pass before the patterns are written, because the highest number here decides how far
  // song.patterns is indexed.
  for (int pattern : song.order) {
    Require(pattern >= 0 && std::size_t(pattern) < song.patterns.size(), "order names a missing pattern");
  }
  // The file holds patterns 0 up to the highest one the order plays.
  const int patternCount = *std::max_element(song.order.begin(), song.order.end()) + 1;
  Require(patternCount <= MaxPatterns, "more patterns than the format holds");

  std::vector<std::uint8_t> out;
  PutText(out, song.title, TitleLength);
  for (int i = 0; i < MaxSamples; ++i) {
    // Unused slots get an empty header, so the fields after the 31 headers keep their fixed
    // offsets.
    PutSampleHeader(out, std::size_t(i) < song.samples.size() ? song.samples[std::size_t(i)] : ModSample{});
  }
  out.push_back(std::uint8_t(song.order.size()));
  out.push_back(RestartByte);
  for (int i = 0; i < MaxOrders; ++i) {
    out.push_back(std::size_t(i) < song.order.size() ? std::uint8_t(song.order[std::size_t(i)]) : 0);
  }
  PutText(out, "M.K.", 4);
  for (int p = 0; p < patternCount; ++p) {
    for (const ModRow& row : song.patterns[std::size_t(p)]) {
      for (const ModCell& cell : row) PutCell(out, cell);
    }
  }
  // Sample data follows in header order with nothing between, so a reader finds each sample by
  // adding up the lengths before it.
  for (const ModSample& sample : song.samples) {
    for (std::int8_t value : sample.data) out.push_back(std::uint8_t(value));
  }
  return out;
}

}  // namespace song
