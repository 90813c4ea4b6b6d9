/*
 * Runs the text-to-pattern writers on zero-initialised patterns and reads back single cells.
 * Expected rows and periods come from the same StepRow, NoteNumber and Period that the writers
 * use. The first test therefore pins StepRow to literal rows, and the others lean on it. The last
 * two cover bars whose text does not match their length, and other malformed input.
 */
#include "tools/make-assets/song/tracks.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/make-assets/song/instruments.h"
#include "tools/make-assets/song/pitch.h"

namespace {

using song::ModCell;
using song::ModPattern;

// Reads by step, so rows between the steps must be indexed directly.
const ModCell& At(const ModPattern& pattern, int step, int channel) {
  return pattern[std::size_t(song::StepRow(step))][std::size_t(channel)];
}

int PeriodOf(const char* note) { return song::Period(song::NoteNumber(note)); }

TEST(Tracks, SixteenthsSwingOnTheTenRowBeat) {
  const int rows[] = {0, 3, 5, 8, 10, 13, 15, 18, 20, 33, 38};
  const int steps[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 15};
  for (std::size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(song::StepRow(steps[i]), rows[i]) << steps[i];
}

TEST(Tracks, DrumHitsTheirVolumesAndCuts) {
  ModPattern pattern{};
  song::WriteDrums(pattern, 0, 40, "KkSsHhO^........");
  const int drum = song::Period(song::DrumNote);
  // Full-volume hits carry no effect, as 64 is the sample's own volume; softer ones carry theirs
  // with 0xC. The cut on step 7 sets volume 0 and names no sample or period.
  const struct {
    int step, sample, effect, parameter;
  } expected[] = {{0, song::Kick, 0, 0},      {1, song::Kick, 0xC, 40},
                  {2, song::Snare, 0, 0},     {3, song::Snare, 0xC, 24},
                  {4, song::ClosedHat, 0, 0}, {5, song::ClosedHat, 0xC, 20},
                  {6, song::OpenHat, 0, 0},   {7, 0, 0xC, 0}};
  for (const auto& e : expected) {
    const ModCell& cell = At(pattern, e.step, 0);
    EXPECT_EQ(cell.sample, e.sample) << e.step;
    EXPECT_EQ(cell.period, e.sample == 0 ? 0 : drum) << e.step;
    EXPECT_EQ(cell.effect, e.effect) << e.step;
    EXPECT_EQ(cell.parameter, e.parameter) << e.step;
  }
  EXPECT_EQ(At(pattern, 8, 0).sample, 0);
  EXPECT_EQ(pattern[1][0].sample, 0) << "rows between the steps stay empty";
}

TEST(Tracks, CrescendoRisesFromAQuarterToFull) {
  ModPattern pattern{};
  song::WriteDrums(pattern, 0, 20, "S......S", true);
  EXPECT_EQ(At(pattern, 0, 0).effect, 0xC);
  EXPECT_EQ(At(pattern, 0, 0).parameter, 16);
  EXPECT_EQ(At(pattern, 7, 0).parameter, 61) << "the last hit, on row 18 of 20, is nearly full";
  EXPECT_EQ(At(pattern, 7, 0).sample, song::Snare);
}

TEST(Tracks, MelodyHoldsCutsAndVibratoOnEveryRowOfALongNote) {
  ModPattern pattern{};
  // The note lengths lie on both sides of the four-step limit for vibrato: A-3 lasts six steps,
  // G-3 two, E-3 three and C#2 exactly four.
  song::WriteMelody(pattern, 2, 40, song::Lead, "A-3 . . . . . G-3 . E-3 . . ^ C#2 . . .", 40);
  EXPECT_EQ(At(pattern, 0, 2).period, PeriodOf("A-3"));
  EXPECT_EQ(At(pattern, 0, 2).sample, song::Lead);
  EXPECT_EQ(At(pattern, 0, 2).effect, 0xC);
  EXPECT_EQ(At(pattern, 0, 2).parameter, 40);
  EXPECT_EQ(At(pattern, 1, 2).effect, 0) << "no vibrato on the attack";
  // A-3 lasts steps 0-5, rows 0-14: vibrato from step 2 (row 5) to row 14.
  for (int row = 5; row < 15; ++row) EXPECT_EQ(pattern[std::size_t(row)][2].effect, 0x4) << row;
  EXPECT_EQ(At(pattern, 6, 2).period, PeriodOf("G-3"));
  EXPECT_EQ(At(pattern, 7, 2).effect, 0) << "a two-step note gets no vibrato";
  EXPECT_EQ(At(pattern, 10, 2).effect, 0) << "E-3 is held three steps only";
  EXPECT_EQ(At(pattern, 11, 2).effect, 0xC);
  EXPECT_EQ(At(pattern, 11, 2).parameter, 0);
  EXPECT_EQ(At(pattern, 12, 2).period, PeriodOf("C#2"));
  // C#2 on step 12 vibrates from step 14, row 35. Row 39 lies after the last step's row, 38, so
  // the effect must run to the bar's end.
  EXPECT_EQ(pattern[39][2].effect, 0x4) << "a note held to the bar's end vibrates to its last row";
}

TEST(Tracks, BassAndArpeggioFollowTheChord) {
  ModPattern pattern{};
  // Roots sit between E-1 and D#2.
  song::WriteBass(pattern, 1, 40, song::ParseChord("Am"), "R.F.O.^.........");
  // A is pitch class 9, which puts the root on A-1; the fifth, 7 semitones up, is E-2 and the
  // octave, 12 up, is A-2.
  EXPECT_EQ(At(pattern, 0, 1).period, PeriodOf("A-1"));
  EXPECT_EQ(At(pattern, 2, 1).period, PeriodOf("E-2"));
  EXPECT_EQ(At(pattern, 4, 1).period, PeriodOf("A-2"));
  EXPECT_EQ(At(pattern, 6, 1).effect, 0xC);
  EXPECT_EQ(At(pattern, 0, 1).sample, song::Bass);
  ModPattern e{};
  // E and D# are the two ends of the root range: the semitone below the lowest root wraps up to
  // the top.
  song::WriteBass(e, 1, 20, song::ParseChord("E"), "R.......");
  EXPECT_EQ(At(e, 0, 1).period, PeriodOf("E-1"));
  song::WriteBass(e, 1, 20, song::ParseChord("D#"), "R.......");
  EXPECT_EQ(At(e, 0, 1).period, PeriodOf("D#2"));

  ModPattern arp{};
  song::WriteArp(arp, 3, 40, song::ParseChord("C"), "012345X^........", 40);
  const char* tones[] = {"C-2", "E-2", "G-2", "C-3", "E-3", "G-3"};
  // Steps 0 and 4 fall on a beat and keep volume 40; the others get 40 * 3 / 4 = 30.
  for (int step = 0; step < 6; ++step) {
    EXPECT_EQ(At(arp, step, 3).period, PeriodOf(tones[step])) << step;
    EXPECT_EQ(At(arp, step, 3).parameter, step % 4 == 0 ? 40 : 30) << step;
  }
  EXPECT_EQ(At(arp, 6, 3).sample, song::Crash);
  EXPECT_EQ(At(arp, 7, 3).sample, 0);
  EXPECT_EQ(At(arp, 7, 3).effect, 0xC);
  EXPECT_EQ(At(arp, 7, 3).parameter, 0);
}

TEST(Tracks, BarsOfOtherLengthsTakeTheirOwnSteps) {
  ModPattern pattern{};
  // 21 rows: nine steps, the last on row 20; 26 rows: eleven; 18 rows: seven.
  EXPECT_NO_THROW(song::WriteDrums(pattern, 0, 21, "S.SsSSSS."));
  EXPECT_NO_THROW(song::WriteDrums(pattern, 0, 26, "SsSsSSSSK^."));
  EXPECT_NO_THROW(song::WriteDrums(pattern, 0, 18, "SSSSSSS"));
  // Eight steps end on row 18, but a ninth would start on row 20, still inside the 21 rows.
  EXPECT_THROW(song::WriteDrums(pattern, 0, 21, "S.SsSSSS"), std::invalid_argument);
  EXPECT_THROW(song::WriteDrums(pattern, 0, 18, "SSSSSSSS"), std::invalid_argument);
  // 26 steps would fill 65 rows exactly, the last starting on row 63 and the next on row 65, so
  // only the 64-row limit rejects this bar.
  EXPECT_THROW(song::WriteDrums(pattern, 0, 65, std::string(26, '.')), std::invalid_argument);
}

TEST(Tracks, RejectsMalformedBars) {
  ModPattern pattern{};
  EXPECT_THROW(song::WriteDrums(pattern, 0, 40, "K.h."), std::invalid_argument);
  // The length is right here; the unknown letter x is what throws.
  EXPECT_THROW(song::WriteDrums(pattern, 0, 40, "K.h.x..........."), std::invalid_argument);
  EXPECT_THROW(song::WriteMelody(pattern, 2, 40, song::Lead, "A-3 . ."), std::invalid_argument);
  EXPECT_THROW(song::WriteBass(pattern, 4, 40, song::ParseChord("C"), "R..............."),
               std::invalid_argument);
  EXPECT_THROW(song::WriteArp(pattern, 3, 40, song::ParseChord("C"), "6...............", 40),
               std::invalid_argument);
  EXPECT_THROW(song::ParseChord("Xm"), std::invalid_argument);
}

}  // namespace
