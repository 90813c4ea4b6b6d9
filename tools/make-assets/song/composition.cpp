#include "tools/make-assets/song/composition.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "tools/make-assets/song/instruments.h"
#include "tools/make-assets/song/tracks.h"

namespace song {

namespace {

// Players place the four channels left, right, right, left, and no effect of the format
// moves them. The drums play left and the bass, the loudest part, right; the lead joins the
// drums and the arpeggio the bass, which balances the two sides in every section that has
// a lead. The opening has hardly any, so there the arpeggio plays left.
constexpr int DrumChannel = 0;
constexpr int BassChannel = 1;
constexpr int RightChannel = 2;
constexpr int LeftChannel = 3;

enum class Sides { LeadLeft, ArpLeft };

constexpr int EffectPosition = 0xB;
constexpr int EffectBreak = 0xD;
constexpr int EffectSpeed = 0xF;  // below 0x20 ticks a row, from it on the tempo

// One bar of every channel, one pattern of the module; an empty part leaves its channel
// alone for the bar. Most bars are four beats; the last bar of a section is cut or stretched
// so that the next section starts on the row of its picture.
struct Bar {
  std::string_view chord;
  std::string_view drums;
  std::string_view bass;
  std::string_view arp;
  std::string_view lead;
  int rows = RowsPerBar;
  bool crescendo = false;
};

struct Section {
  std::string_view name;
  int arpVolume;
  int leadVolume;
  std::vector<Bar> bars;
  Sides sides = Sides::LeadLeft;
};

// Drum grooves.
constexpr std::string_view NoDrums = "";
constexpr std::string_view SoftHats = "..h...h...h...h.";
constexpr std::string_view SoftKicks = "k.h...h.k.h...h.";
constexpr std::string_view FourFloor = "K.h.K.h.K.h.K.hh";
constexpr std::string_view Beat = "K.H.S.h.K.K.S.H.";
constexpr std::string_view BeatPush = "K.H.S.h.K.HKS.H.";
constexpr std::string_view BeatOpen = "K.H.S.HkK.H.S.O.";
constexpr std::string_view BeatFill = "K.H.S.h.K.S.SsSS";
constexpr std::string_view Drive = "K.hHS.h.K.hKS.hh";
constexpr std::string_view Chain = "K.hHS.hHK.hHS.hH";
constexpr std::string_view HalfTime = "K...h...S...h..h";
constexpr std::string_view HalfTimeSkip = "K...h.k.S...h.hh";
constexpr std::string_view HalfTimeTurn = "K...h...S...s.ss";
constexpr std::string_view HalfTimeFill = "K...h...S.s.SsSs";
constexpr std::string_view KickSnare = "K...h...S...h...";

// Bass figures.
constexpr std::string_view NoBass = "";
constexpr std::string_view Whole = "R...............";
constexpr std::string_view Halves = "R.......R.......";
constexpr std::string_view Pulse = "R.R.R.R.R.R.R.R.";
constexpr std::string_view Skip = "R..R..O.R..R.O.F";
constexpr std::string_view Bounce = "R.O.R.O.R.O.R.OF";
constexpr std::string_view Octaves = "RORORORORORORORO";
constexpr std::string_view Calm = "R.......F.......";
constexpr std::string_view CalmSkip = "R.....R.O.......";

// Arpeggios; X on the first step is the crash that marks a section, left to ring for a
// beat before the arpeggio comes in.
constexpr std::string_view ArpEighths = "0.1.2.3.4.3.2.1.";
constexpr std::string_view ArpRun = "0123432101234321";
constexpr std::string_view ArpWide = "0235320302353203";
constexpr std::string_view CrashEighths = "X...2.3.4.3.2.1.";
constexpr std::string_view CrashRun = "X...432101234321";
constexpr std::string_view CrashWide = "X...320302353203";

constexpr std::string_view NoLead = "";

// In playing order; each section after the first begins at the next cue of the timeline.
const std::vector<Section>& Score() {
  static const std::vector<Section> score = {
      // The wipe: the plucked arpeggio alone, the bass and soft hats coming in, the lead's
      // first note on the dominant.
      {"opening",
       30,
       36,
       {{"Am", NoDrums, NoBass, ArpEighths, NoLead},
        {"F", NoDrums, NoBass, ArpEighths, NoLead},
        {"C", NoDrums, Whole, ArpEighths, NoLead},
        {"G", SoftHats, Whole, ArpEighths, NoLead},
        {"E", "..h...h...h.h.hh", "R.......R...R.R.", "0.1.2.3.4.3.4.5.",
         "B-2 . . . . . . . G#2 . . . . . . ."}},
       Sides::ArpLeft},
      // The fade: one bar of five beats on the dominant, a snare roll swelling into the fan.
      {"build",
       34,
       44,
       {{"E", "S...S...S.S.S.S.SSSS", "R.R.R.R.R.R.R.R.RRRR", "01234501234501234545",
         "E-2 . . . G#2 . . . B-2 . . . E-3 . . . G#3 . B-3 .", 50, true}}},
      // The line fan: the whole band and the main theme, a crash on the first beat; a fill
      // of two beats and a row leads to the blobs.
      {"drive",
       30,
       48,
       {{"Am", BeatPush, Skip, CrashRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
        {"F", Beat, Skip, ArpRun, "D-3 . . . C-3 . A-2 . . . . . . . C-3 ."},
        {"G", "S.SsSSSS.", "R.R.OOOO.", "01234543.", "D-3 . . . B-2 . G-2 . .", 21}}},
      // The blob chain: sixteenth hats and octave bass, higher; it stops dead on the dominant
      // of B minor, and the black ticks are silent.
      {"chain",
       28,
       48,
       {{"F", Chain, Octaves, CrashWide, "C-3 . F-3 . A-3 . . . G-3 . F-3 . E-3 . F-3 ."},
        {"G", Chain, Octaves, ArpWide, "G-3 . . . . . D-3 . B-2 . D-3 . G-3 . A-3 ."},
        {"F#", "SsSsSSSSK^.", "R.R.RRRRO^.", "01234543.^.", "C#3 . . . . . . . F#3 ^ .", 26}}},
      // The pulse: a step up into B minor, with a crash. The pictures swell every 25 ticks,
      // two and a half beats, and the lead's long notes fall on those swells, across the beat
      // of the drums; the bar before the wobble is cut to seven eighths.
      {"pulse in B minor",
       26,
       44,
       {{"Bm", BeatOpen, Bounce, CrashWide, "F#3 . . . . . . . . . E-3 . . . . ."},
        {"G", Beat, Bounce, ArpWide, ". . . . D-3 . . . . . . . . . B-2 ."},
        {"A", "K.H.S.h.K.SsSS", "R.O.R.O.R.O.RO", "02353203023532", ". . . . . . . . C#3 . . . . .", 35}}},
      // The wobble: a second theme over a pushing groove, ending in a short roll.
      {"wobble",
       26,
       44,
       {{"Bm", Drive, Skip, CrashRun, "B-3 . . . . . A-3 . F#3 . . . E-3 . D-3 ."},
        {"G", Drive, Skip, ArpRun, "D-3 . . . E-3 . F#3 . . . . . D-3 . B-2 ."},
        {"D", Drive, Skip, ArpRun, "A-2 . D-3 . F#3 . A-3 . . . F#3 . E-3 . D-3 ."},
        {"A", BeatFill, Skip, ArpRun, "E-3 . . . . . . . C#3 . . . E-3 . A-3 ."},
        {"A", "SSSSSSS", "R.R.ROO", "0123454", "A-3 . . . . . .", 18, true}}},
      // The iris: four to the floor and a pulsing bass back towards A minor, long notes
      // rising, a roll into the cubes.
      {"rise",
       24,
       40,
       {{"Dm", FourFloor, Pulse, CrashRun, "D-3 . . . . . . . F-3 . . . . . . ."},
        {"E", "K.hhK.hhK.hhK.SS", Pulse, ArpRun, "E-3 . . . . . . . G#3 . . . . . . ."},
        {"E", "SSSSSSSS", "R.R.RRRR", "01234545", "B-3 . . . . . . .", 20, true}}},
      // The cubes: everything at once, the main theme and its answer; a bar of three beats
      // lets the energy go before the scroller.
      {"cubes",
       38,
       60,
       {{"Am", BeatPush, Skip, CrashRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
        {"F", Beat, Skip, ArpRun, "D-3 . . . C-3 . A-2 . . . F-3 . E-3 . C-3 ."},
        {"C", Beat, Skip, ArpRun, "E-3 . . . G-3 . . . E-3 . D-3 . C-3 . . ."},
        {"G", BeatOpen, Skip, ArpRun, "D-3 . . . . . . . B-2 . . . D-3 . G-3 ."},
        {"Am", Drive, Octaves, ArpWide, "C-3 . A-3 . . . G-3 . E-3 . . . G-3 . A-3 ."},
        {"F", Drive, Octaves, ArpWide, "F-3 . . . E-3 . C-3 . . . D-3 . E-3 . F-3 ."},
        {"G", Drive, Octaves, ArpWide, "G-3 . . . . . D-3 . B-2 . D-3 . G-3 . B-3 ."},
        {"E", BeatFill, Octaves, ArpWide, "G#3 . . . . . . . E-3 . . . B-2 . . ."},
        {"E", "K.......S.ss", "R.......^...", "0.2.3.4.3.2.", "G#2 . . . . . . . . . ^ .", 30}}},
      // The scroller, 45 s: four bars of arpeggio while the first lines rise, a calm theme
      // over half-time drums, a second part, two bars of ending and a turn of two beats that
      // leads back to its own start.
      {"scroller",
       28,
       40,
       {{"Am", SoftHats, Whole, CrashEighths, NoLead},
        {"F", SoftHats, Whole, ArpEighths, NoLead},
        {"C", SoftKicks, Whole, ArpEighths, NoLead},
        {"G", "k.h...h.k.h.h.hh", Halves, ArpEighths, NoLead},
        {"Am", HalfTime, Calm, ArpEighths, "E-3 . . . . . . . A-3 . . . G-3 . E-3 ."},
        {"F", HalfTime, Calm, ArpEighths, "F-3 . . . . . . . E-3 . . . C-3 . . ."},
        {"C", HalfTime, Calm, ArpEighths, "G-3 . . . . . . . E-3 . . . D-3 . C-3 ."},
        {"G", HalfTime, Calm, ArpEighths, "D-3 . . . . . . . . . . . B-2 . . ."},
        {"Am", HalfTime, Calm, ArpEighths, "E-3 . . . . . . . A-3 . . . G-3 . A-3 ."},
        {"F", HalfTime, Calm, ArpEighths, "C-3 . . . . . . . F-3 . . . E-3 . F-3 ."},
        {"G", HalfTime, Calm, ArpEighths, "G-3 . . . . . . . F-3 . E-3 . D-3 . . ."},
        {"E", HalfTimeTurn, Calm, ArpEighths, "E-3 . . . . . . . . . . . ^ . . ."},
        {"F", HalfTimeSkip, CalmSkip, ArpWide, "A-3 . . . . . G-3 . F-3 . . . . . . ."},
        {"G", HalfTimeSkip, CalmSkip, ArpWide, "G-3 . . . . . F-3 . D-3 . . . . . . ."},
        {"Em", HalfTimeSkip, CalmSkip, ArpWide, "E-3 . . . . . D-3 . B-2 . . . G-3 . . ."},
        {"Am", HalfTimeSkip, CalmSkip, ArpWide, "A-3 . . . . . . . . . . . E-3 . . ."},
        {"Dm", HalfTimeSkip, CalmSkip, ArpWide, "F-3 . . . . . E-3 . D-3 . . . A-2 . . ."},
        {"G", HalfTimeSkip, CalmSkip, ArpWide, "B-2 . . . D-3 . G-3 . . . F-3 . D-3 . . ."},
        {"C", HalfTimeSkip, CalmSkip, ArpWide, "E-3 . . . . . . . G-3 . . . C-3 . . ."},
        {"E", HalfTimeFill, CalmSkip, ArpWide, "G#3 . . . . . . . B-3 . . . ^ . . ."},
        {"Am", KickSnare, Whole, ArpEighths, "A-3 . . . . . . . . . . . . . . ."},
        {"F", KickSnare, Whole, ArpEighths, "C-3 . . . . . . . A-2 . . . . . . ."},
        {"E", "..h.h.hh", "R.......", "01234543", "B-2 . . . ^ . . .", 20}}},
  };
  return score;
}

ModPattern WriteBar(const Section& section, const Bar& bar) {
  ModPattern pattern{};
  const Chord chord = ParseChord(bar.chord);
  if (!bar.drums.empty()) WriteDrums(pattern, DrumChannel, bar.rows, bar.drums, bar.crescendo);
  if (!bar.bass.empty()) WriteBass(pattern, BassChannel, bar.rows, chord, bar.bass);
  const bool leadLeft = section.sides == Sides::LeadLeft;
  const int arpChannel = leadLeft ? RightChannel : LeftChannel;
  const int leadChannel = leadLeft ? LeftChannel : RightChannel;
  if (!bar.arp.empty()) WriteArp(pattern, arpChannel, bar.rows, chord, bar.arp, section.arpVolume);
  if (!bar.lead.empty()) WriteMelody(pattern, leadChannel, bar.rows, Lead, bar.lead, section.leadVolume);
  return pattern;
}

// Puts an effect that acts on the whole song into a free effect column of the row.
void AddRowEffect(ModPattern& pattern, int row, int effect, int parameter) {
  for (ModCell& cell : pattern[std::size_t(row)]) {
    if (cell.effect != 0 || cell.parameter != 0) continue;
    cell.effect = effect;
    cell.parameter = parameter;
    return;
  }
  throw std::logic_error("no free effect column on row " + std::to_string(row));
}

// The same bar twice is one pattern.
int AddPattern(ModSong& mod, const ModPattern& pattern) {
  const auto found = std::find(mod.patterns.begin(), mod.patterns.end(), pattern);
  if (found != mod.patterns.end()) return int(found - mod.patterns.begin());
  mod.patterns.push_back(pattern);
  return int(mod.patterns.size()) - 1;
}

void RequireCue(const SectionStart& start, const Cue& cue) {
  if (start.row != cue.row || start.order != cue.order) {
    throw std::logic_error("section \"" + start.name + "\" begins at row " + std::to_string(start.row) +
                           ", order " + std::to_string(start.order) + "; the cue \"" +
                           std::string(cue.change) + "\" wants row " + std::to_string(cue.row) + ", order " +
                           std::to_string(cue.order));
  }
}

}  // namespace

Composition Compose() {
  Composition composition;
  ModSong& mod = composition.mod;
  mod.title = "quova";
  mod.samples = MakeInstruments();
  const std::vector<Section>& score = Score();
  if (score.size() != Cues.size() + 1) throw std::logic_error("one section for each cue and the opening");
  int row = 0;
  for (std::size_t s = 0; s < score.size(); ++s) {
    const Section& section = score[s];
    composition.sections.push_back({std::string(section.name), row, int(mod.order.size())});
    if (s > 0) RequireCue(composition.sections.back(), Cues[s - 1]);
    for (std::size_t b = 0; b < section.bars.size(); ++b) {
      const Bar& bar = section.bars[b];
      ModPattern pattern = WriteBar(section, bar);
      const bool first = mod.order.empty();
      const bool last = s + 1 == score.size() && b + 1 == section.bars.size();
      if (first) {
        AddRowEffect(pattern, 0, EffectSpeed, Speed);
        AddRowEffect(pattern, 0, EffectSpeed, Tempo);
      }
      if (last)
        AddRowEffect(pattern, bar.rows - 1, EffectPosition, LoopOrder);
      else if (bar.rows < Rows)
        AddRowEffect(pattern, bar.rows - 1, EffectBreak, 0);
      mod.order.push_back(AddPattern(mod, pattern));
      row += bar.rows;
    }
  }
  if (row != SongRows) throw std::logic_error("the scroller's section is not one pass of the scroller long");
  return composition;
}

}  // namespace song
