// Writes one bar of music into one channel of a pattern (one pattern holds one bar, from
// its first row), a sixteenth note a step, from short text:
//   drums   one character a step: K kick, S snare, H closed hat, O open hat; lower case
//           k, s, h plays the same hit softer; '.' nothing, '^' cut.
//   melody  one token a step, blank-separated: a note ("A-2", "C#3"), '.' hold, '^' cut.
//           A note held four steps or longer gets a gentle vibrato from its third step on.
//   bass    one character a step over the bar's chord: R root, F fifth, O octave, '.' hold,
//           '^' cut.
//   arp     one character a step: '0'..'5' the chord's tones from the bottom (root, third,
//           fifth, then the same an octave up), X a crash cymbal, '.' nothing, '^' cut.
// A bar may be shorter than four beats, or end on an odd row: its length in rows is given,
// and its text has one step for each sixteenth that starts inside it.
#pragma once

#include <string_view>

#include "tools/make-assets/song/mod_file.h"

namespace song {

// A beat is 10 rows; its sixteenths fall on rows 0, 3, 5 and 8, a light swing (60:40) that
// the 10-row beat needs, as a sixteenth of it would be two and a half rows.
constexpr int RowsPerBeat = 10;
constexpr int StepsPerBeat = 4;
constexpr int RowsPerBar = 4 * RowsPerBeat;

// The pattern row of a step.
int StepRow(int step);

struct Chord {
  int root = 0;  // pitch class, C = 0
  bool minor = false;
};

// "Am", "F", "C#m", "Bb". Throws std::invalid_argument otherwise.
Chord ParseChord(std::string_view name);

// Each throws std::invalid_argument for text that does not fill a bar of `rows` rows.
// A crescendo raises the hits from a quarter of their volume at the bar's start to all of it
// at its end.
void WriteDrums(ModPattern& pattern, int channel, int rows, std::string_view hits, bool crescendo = false);
// volume 1..64 sets every note's volume; 0 keeps the sample's own.
void WriteMelody(ModPattern& pattern, int channel, int rows, int instrument, std::string_view notes,
                 int volume = 0);
void WriteBass(ModPattern& pattern, int channel, int rows, Chord chord, std::string_view figure);
// volume 0..64 for the notes on the beat, three quarters of it for those between.
void WriteArp(ModPattern& pattern, int channel, int rows, Chord chord, std::string_view steps, int volume);

}  // namespace song
