/*
 * Turns note names into numbers and numbers into Amiga periods, with C-1 as 0. NoteNumber builds
 * on PitchClass for the letter, and input outside the rules throws.
 */
#include "tools/make-assets/song/pitch.h"

#include <array>
#include <stdexcept>
#include <string>

namespace song {

namespace {

// ProTracker's table for finetune 0.
constexpr std::array<int, 36> Periods = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                         428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                         214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

[[noreturn]] void Reject(std::string_view name) {
  throw std::invalid_argument("not a note: \"" + std::string(name) + "\"");
}

}  // namespace

int PitchClass(std::string_view name) {
  // A letter's position is its semitone, with spaces where the sharps fall: F is at 5, B at 11.
  static constexpr std::string_view Letters = "C D EF G A B";
  if (name.empty() || name.size() > 2) Reject(name);
  const auto letter = Letters.find(name[0]);
  if (letter == std::string_view::npos || name[0] == ' ') Reject(name);
  if (name.size() == 1) return int(letter);
  if (name[1] == '#') return (int(letter) + 1) % 12;
  // Adding 11 steps one down without going negative, so Cb becomes 11.
  if (name[1] == 'b') return (int(letter) + 11) % 12;
  Reject(name);
}

int NoteNumber(std::string_view name) {
  if (name.size() != 3 || (name[1] != '-' && name[1] != '#') || name[2] < '1' || name[2] > '3') {
    Reject(name);
  }
  // The sharp is added here because PitchClass would wrap it: B#3 must come to 36 and be refused
  // below, not turn into C-3.
  const int semitone = PitchClass(name.substr(0, 1)) + (name[1] == '#' ? 1 : 0);
  const int note = (name[2] - '1') * 12 + semitone;
  if (note > HighestNote) Reject(name);
  return note;
}

int Period(int note) {
  if (note < LowestNote || note > HighestNote) {
    throw std::invalid_argument("note " + std::to_string(note) + " out of the tracker's range");
  }
  return Periods[std::size_t(note)];
}

}  // namespace song
