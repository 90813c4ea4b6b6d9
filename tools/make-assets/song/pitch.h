// Notes of the tracker's three octaves, C-1 to B-3, and their Amiga periods.
#pragma once

#include <string_view>

namespace song {

constexpr int LowestNote = 0;    // C-1
constexpr int HighestNote = 35;  // B-3

// "A-2" or "C#3" to a note number, C-1 = 0. Throws std::invalid_argument otherwise.
int NoteNumber(std::string_view name);

// ProTracker's period (finetune 0) of a note number.
int Period(int note);

// Semitones from C of a pitch class name such as "A" or "F#".
int PitchClass(std::string_view name);

}  // namespace song
