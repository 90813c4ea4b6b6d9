// Writes music into one channel of a pattern a bar (16 rows) at a time, from short text:
//   drums   one character a row: K kick, S snare, H closed hat, O open hat; lower case
//           k, s, h plays the same hit softer; '.' nothing.
//   melody  one token a row, blank-separated: a note ("A-2", "C#3"), '.' hold, '^' cut.
//           A note held four rows or longer gets a gentle vibrato from its third row on.
//   bass    one character a row over the bar's chord: R root, F fifth, O octave, '.' hold,
//           '^' cut.
//   arp     one character a row: '0'..'5' the chord's tones from the bottom (root, third,
//           fifth, then the same an octave up), '.' nothing.
#pragma once

#include <string_view>

#include "tools/make-assets/song/mod_file.h"

namespace song {

constexpr int RowsPerBar = 16;
constexpr int BarsPerPattern = Rows / RowsPerBar;

struct Chord {
  int root = 0;  // pitch class, C = 0
  bool minor = false;
};

// "Am", "F", "C#m", "Bb". Throws std::invalid_argument otherwise.
Chord ParseChord(std::string_view name);

void WriteDrums(ModPattern& pattern, int channel, int bar, std::string_view hits);
void WriteMelody(ModPattern& pattern, int channel, int bar, int instrument, std::string_view notes);
void WriteBass(ModPattern& pattern, int channel, int bar, Chord chord, std::string_view figure);
// volume 0..64 for the notes on the beat, three quarters of it for those between.
void WriteArp(ModPattern& pattern, int channel, int bar, Chord chord, std::string_view steps, int volume);

}  // namespace song
