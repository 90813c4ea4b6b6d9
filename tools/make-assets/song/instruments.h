// The song's instruments, all synthesised here.
#pragma once

#include <vector>

#include "tools/make-assets/song/mod_file.h"

namespace song {

// Sample numbers as the module counts them.
enum Instrument : int { Kick = 1, Snare, ClosedHat, OpenHat, Bass, Lead, Pluck, Crash };

// The drums are made at the rate of this note, so they sound as made when played at it.
constexpr int DrumNote = 24;  // C-3

// Every instrument, in Instrument order. The pitched ones hold whole cycles of their wave,
// so a note's pitch follows from the cycle length: the bass sounds two octaves below the
// lead and the pluck at the same notes.
std::vector<ModSample> MakeInstruments();

}  // namespace song
