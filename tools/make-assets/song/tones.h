// The pitched samples. Each holds whole cycles of a fixed length, which sets its pitch:
// at period p a cycle of n samples sounds at PlaybackRate(p) / n.
#pragma once

#include "tools/make-assets/song/mod_file.h"

namespace song {

constexpr int BassCycle = 128;
constexpr int LeadCycle = 32;
constexpr int PluckCycle = 32;

// A round bass: a bright sawtooth that darkens and settles, then holds one cycle.
ModSample MakeBass();
// Three slightly detuned sawtooths, so the held tone beats slowly.
ModSample MakeLead();
// A short square-ish pluck for the arpeggios; plays once.
ModSample MakePluck();

}  // namespace song
