#include "tools/make-assets/song/tracks.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/make-assets/song/instruments.h"
#include "tools/make-assets/song/pitch.h"

namespace {

using song::ModCell;
using song::ModPattern;

const ModCell& At(const ModPattern& pattern, int bar, int step, int channel) {
  return pattern[std::size_t(bar * song::RowsPerBar + step)][std::size_t(channel)];
}

int PeriodOf(const char* note) { return song::Period(song::NoteNumber(note)); }

TEST(Tracks, DrumHitsAndTheirVolumes) {
  ModPattern pattern{};
  song::WriteDrums(pattern, 0, 1, "KkSsHhO.........");
  const int drum = song::Period(song::DrumNote);
  const struct {
    int step, sample, effect, parameter;
  } expected[] = {{0, song::Kick, 0, 0},     {1, song::Kick, 0xC, 40},   {2, song::Snare, 0, 0},
                  {3, song::Snare, 0xC, 24}, {4, song::ClosedHat, 0, 0}, {5, song::ClosedHat, 0xC, 20},
                  {6, song::OpenHat, 0, 0}};
  for (const auto& e : expected) {
    const ModCell& cell = At(pattern, 1, e.step, 0);
    EXPECT_EQ(cell.sample, e.sample) << e.step;
    EXPECT_EQ(cell.period, drum) << e.step;
    EXPECT_EQ(cell.effect, e.effect) << e.step;
    EXPECT_EQ(cell.parameter, e.parameter) << e.step;
  }
  EXPECT_EQ(At(pattern, 1, 7, 0).sample, 0);
  EXPECT_EQ(At(pattern, 0, 0, 0).sample, 0) << "other bars stay empty";
}

TEST(Tracks, MelodyHoldsCutsAndVibratoOnlyOnLongNotes) {
  ModPattern pattern{};
  song::WriteMelody(pattern, 2, 0, song::Lead, "A-3 . . . . . G-3 . E-3 . . ^ C#2 . . .");
  EXPECT_EQ(At(pattern, 0, 0, 2).period, PeriodOf("A-3"));
  EXPECT_EQ(At(pattern, 0, 0, 2).sample, song::Lead);
  EXPECT_EQ(At(pattern, 0, 1, 2).effect, 0) << "no vibrato on the attack";
  for (int step = 2; step < 6; ++step) EXPECT_EQ(At(pattern, 0, step, 2).effect, 0x4) << step;
  EXPECT_EQ(At(pattern, 0, 6, 2).period, PeriodOf("G-3"));
  EXPECT_EQ(At(pattern, 0, 7, 2).effect, 0) << "a two-row note gets no vibrato";
  EXPECT_EQ(At(pattern, 0, 10, 2).effect, 0) << "E-3 is held three rows only";
  EXPECT_EQ(At(pattern, 0, 11, 2).effect, 0xC);
  EXPECT_EQ(At(pattern, 0, 11, 2).parameter, 0);
  EXPECT_EQ(At(pattern, 0, 12, 2).period, PeriodOf("C#2"));
  EXPECT_EQ(At(pattern, 0, 14, 2).effect, 0x4);
}

TEST(Tracks, BassAndArpeggioFollowTheChord) {
  ModPattern pattern{};
  // Roots sit between E-1 and D#2.
  song::WriteBass(pattern, 1, 0, song::ParseChord("Am"), "R.F.O.^.........");
  song::WriteBass(pattern, 1, 1, song::ParseChord("E"), "R...............");
  song::WriteBass(pattern, 1, 2, song::ParseChord("D#"), "R...............");
  EXPECT_EQ(At(pattern, 0, 0, 1).period, PeriodOf("A-1"));
  EXPECT_EQ(At(pattern, 0, 2, 1).period, PeriodOf("E-2"));
  EXPECT_EQ(At(pattern, 0, 4, 1).period, PeriodOf("A-2"));
  EXPECT_EQ(At(pattern, 0, 6, 1).effect, 0xC);
  EXPECT_EQ(At(pattern, 0, 0, 1).sample, song::Bass);
  EXPECT_EQ(At(pattern, 1, 0, 1).period, PeriodOf("E-1"));
  EXPECT_EQ(At(pattern, 2, 0, 1).period, PeriodOf("D#2"));

  song::WriteArp(pattern, 3, 0, song::ParseChord("C"), "012345..........", 40);
  const char* tones[] = {"C-2", "E-2", "G-2", "C-3", "E-3", "G-3"};
  for (int step = 0; step < 6; ++step) {
    EXPECT_EQ(At(pattern, 0, step, 3).period, PeriodOf(tones[step])) << step;
    EXPECT_EQ(At(pattern, 0, step, 3).parameter, step % 4 == 0 ? 40 : 30) << step;
  }
  EXPECT_EQ(At(pattern, 0, 6, 3).sample, 0);
}

TEST(Tracks, RejectsMalformedBars) {
  ModPattern pattern{};
  EXPECT_THROW(song::WriteDrums(pattern, 0, 0, "K.h."), std::invalid_argument);
  EXPECT_THROW(song::WriteDrums(pattern, 0, 0, "K.h.x..........."), std::invalid_argument);
  EXPECT_THROW(song::WriteMelody(pattern, 2, 0, song::Lead, "A-3 . ."), std::invalid_argument);
  EXPECT_THROW(song::WriteBass(pattern, 1, 4, song::ParseChord("C"), "R..............."),
               std::invalid_argument);
  EXPECT_THROW(song::WriteArp(pattern, 4, 0, song::ParseChord("C"), "0...............", 40),
               std::invalid_argument);
  EXPECT_THROW(song::WriteArp(pattern, 3, 0, song::ParseChord("C"), "6...............", 40),
               std::invalid_argument);
  EXPECT_THROW(song::ParseChord("Xm"), std::invalid_argument);
}

}  // namespace
