/*
 * Checks names, numbers and periods against fixed values, including both ends of the range and the
 * octave steps, then the names and numbers that must throw.
 */
#include "tools/make-assets/song/pitch.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Pitch, NotesAndTheirPeriods) {
  const struct {
    const char* name;
    int note;
    int period;
  } cases[] = {{"C-1", 0, 856},  {"C#1", 1, 808},  {"A-1", 9, 508},  {"C-2", 12, 428},
               {"A-2", 21, 254}, {"G#2", 20, 269}, {"C-3", 24, 214}, {"B-3", 35, 113}};
  for (const auto& c : cases) {
    EXPECT_EQ(song::NoteNumber(c.name), c.note) << c.name;
    EXPECT_EQ(song::Period(c.note), c.period) << c.name;
  }
}

TEST(Pitch, RejectsWhatIsNotANote) {
  // B#3 is well formed but lands on 36, one past the top; Ab2 fails because NoteNumber takes no
  // flats.
  for (const char* name : {"", "A2", "H-2", "A-0", "A-4", "B#3", "Ab2", "a-2", "A-22", ". ."}) {
    EXPECT_THROW(song::NoteNumber(name), std::invalid_argument) << name;
  }
  // One step outside either end of the table.
  EXPECT_THROW(song::Period(-1), std::invalid_argument);
  EXPECT_THROW(song::Period(36), std::invalid_argument);
}

TEST(Pitch, PitchClasses) {
  EXPECT_EQ(song::PitchClass("C"), 0);
  EXPECT_EQ(song::PitchClass("F#"), 6);
  EXPECT_EQ(song::PitchClass("Bb"), 10);
  // A flat on C wraps round to B.
  EXPECT_EQ(song::PitchClass("Cb"), 11);
  EXPECT_THROW(song::PitchClass("X"), std::invalid_argument);
  EXPECT_THROW(song::PitchClass("C+"), std::invalid_argument);
}

}  // namespace
