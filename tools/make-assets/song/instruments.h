// The song's instruments, all synthesised here.
#pragma once

#include <vector>

#include "tools/make-assets/song/mod_file.h"

namespace song {

// Sample numbers as the module counts them.
enum Instrument : int { kKick = 1, kSnare, kClosedHat, kOpenHat, kBass, kLead, kPluck };

// The drums are made at the rate of this note, so they sound as made when played at it.
constexpr int kDrumNote = 24;  // C-3

// Every instrument, in Instrument order. The pitched ones hold whole cycles of their wave,
// so a note's pitch follows from the cycle length: the bass sounds two octaves below the
// lead and the pluck at the same notes.
std::vector<ModSample> MakeInstruments();

}  // namespace song
