#include "tools/make-assets/song/composition.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "tools/make-assets/song/instruments.h"
#include "tools/make-assets/song/tracks.h"

namespace song {

namespace {

constexpr int DrumChannel = 0;
constexpr int BassChannel = 1;
constexpr int LeadChannel = 2;
constexpr int ArpChannel = 3;

// One bar of every channel; an empty part leaves its channel alone for the bar.
struct Bar {
  std::string_view chord;
  std::string_view drums;
  std::string_view bass;
  std::string_view arp;
  std::string_view lead;
};

struct Section {
  std::string_view name;
  int arpVolume;
  std::array<Bar, BarsPerPattern> bars;
};

// Drum grooves.
constexpr std::string_view NoDrums = "";
constexpr std::string_view SoftHats = "..h...h...h...h.";
constexpr std::string_view FourFloor = "K.h.K.h.K.h.K.hh";
constexpr std::string_view Beat = "K.H.S.h.K.K.S.H.";
constexpr std::string_view BeatFill = "K.H.S.h.K.S.SsSS";
constexpr std::string_view BeatOpen = "K.H.S.HkK.H.S.O.";
constexpr std::string_view BreakHats = "h.h.H.h.h.h.H.h.";
constexpr std::string_view RollEighths = "K.s.S.s.K.s.S.s.";
constexpr std::string_view RollSixteenths = "SsSsSSSSSSSSSSSS";
constexpr std::string_view Ending = "K.H.S.h.K...S...";

// Bass figures.
constexpr std::string_view NoBass = "";
constexpr std::string_view Whole = "R...............";
constexpr std::string_view Pulse = "R.R.R.R.R.R.R.R.";
constexpr std::string_view Skip = "R..R..O.R..R.O.F";
constexpr std::string_view Bounce = "R.O.R.O.R.O.R.OF";
constexpr std::string_view Last = "R.......^.......";

// Arpeggios.
constexpr std::string_view ArpEighths = "0.1.2.3.4.3.2.1.";
constexpr std::string_view ArpRun = "0123432101234321";
constexpr std::string_view ArpWide = "0235320302353203";

constexpr std::string_view NoLead = "";

// Pattern numbers follow this table.
constexpr std::array<Section, 9> Sections = {{
    {"intro",
     34,
     {{{"Am", NoDrums, NoBass, ArpEighths, NoLead},
       {"F", NoDrums, NoBass, ArpEighths, NoLead},
       {"C", SoftHats, Whole, ArpEighths, NoLead},
       {"G", SoftHats, Whole, ArpEighths, NoLead}}}},
    {"intro, drums in",
     34,
     {{{"Am", FourFloor, Pulse, ArpRun, NoLead},
       {"F", FourFloor, Pulse, ArpRun, NoLead},
       {"C", FourFloor, Pulse, ArpRun, "E-3 . . . . . . . D-3 . . . C-3 . . ."},
       {"G", BeatFill, Pulse, ArpRun, "D-3 . . . . . . . . . . . ^ . . ."}}}},
    {"theme A",
     30,
     {{{"Am", Beat, Skip, ArpRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
       {"F", Beat, Skip, ArpRun, "D-3 . . . C-3 . A-2 . . . . . . . C-3 ."},
       {"C", Beat, Skip, ArpRun, "E-3 . . . G-3 . . . E-3 . D-3 . C-3 . . ."},
       {"G", BeatOpen, Skip, ArpRun, "D-3 . . . . . . . B-2 . . . D-3 . G-3 ."}}}},
    {"theme A, answer",
     30,
     {{{"Am", Beat, Skip, ArpRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
       {"F", Beat, Skip, ArpRun, "D-3 . . . C-3 . A-2 . . . F-3 . E-3 . C-3 ."},
       {"G", Beat, Skip, ArpRun, "D-3 . . . . . B-2 . G-2 . . . B-2 . D-3 ."},
       {"E", BeatFill, Skip, ArpRun, "E-3 . . . . . . . . . . . B-2 . G#2 ."}}}},
    {"theme B",
     28,
     {{{"F", Beat, Bounce, ArpWide, "C-3 . F-3 . A-3 . . . G-3 . F-3 . E-3 . F-3 ."},
       {"G", Beat, Bounce, ArpWide, "G-3 . . . . . D-3 . B-2 . D-3 . G-3 . A-3 ."},
       {"Em", Beat, Bounce, ArpWide, "B-3 . . . . . A-3 . G-3 . . . E-3 . G-3 ."},
       {"Am", BeatOpen, Bounce, ArpWide, "A-3 . . . . . . . . . . . E-3 . G-3 ."}}}},
    {"theme B, turn",
     28,
     {{{"Dm", Beat, Bounce, ArpWide, "A-3 . . . F-3 . . . D-3 . F-3 . A-3 . C-3 ."},
       {"G", Beat, Bounce, ArpWide, "B-2 . . . D-3 . G-3 . . . F-3 . D-3 . B-2 ."},
       {"C", Beat, Bounce, ArpWide, "C-3 . . . E-3 . G-3 . . . E-3 . C-3 . E-3 ."},
       {"E", BeatFill, Bounce, ArpWide, "G#3 . . . . . . . E-3 . . . B-2 . . ."}}}},
    {"breakdown",
     30,
     {{{"F", BreakHats, Whole, ArpEighths, "A-2 . . . . . . . C-3 . . . . . . ."},
       {"G", BreakHats, Whole, ArpEighths, "B-2 . . . . . . . D-3 . . . . . . ."},
       {"Am", BreakHats, Whole, ArpEighths, "E-3 . . . . . . . . . . . . . . ."},
       {"Am", BreakHats, Whole, ArpEighths, "C-3 . . . . . . . . . . . ^ . . ."}}}},
    {"build",
     30,
     {{{"Dm", FourFloor, Pulse, ArpRun, "D-3 . . . . . . . F-3 . . . . . . ."},
       {"Em", FourFloor, Pulse, ArpRun, "E-3 . . . . . . . G-3 . . . . . . ."},
       {"F", RollEighths, Pulse, ArpRun, "A-2 . C-3 . F-3 . A-3 . . . . . . . . ."},
       {"E", RollSixteenths, Pulse, ArpRun, "G#2 . B-2 . E-3 . G#3 . B-3 . . . ^ . . ."}}}},
    {"ending",
     30,
     {{{"Am", Beat, Skip, ArpRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
       {"F", Beat, Skip, ArpRun, "D-3 . . . C-3 . A-2 . . . . . C-3 . D-3 ."},
       {"G", Beat, Skip, ArpEighths, "B-2 . . . . . G-2 . . . B-2 . D-3 . . ."},
       {"Am", Ending, Last, ArpEighths, "A-2 . . . . . . . . . . . ^ . . ."}}}},
}};

// Twice through the themes, with the breakdown and the build between.
constexpr std::array<int, 13> Order = {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 8};

ModPattern WritePattern(const Section& section) {
  ModPattern pattern{};
  for (int bar = 0; bar < BarsPerPattern; ++bar) {
    const Bar& part = section.bars[std::size_t(bar)];
    const Chord chord = ParseChord(part.chord);
    if (!part.drums.empty()) WriteDrums(pattern, DrumChannel, bar, part.drums);
    if (!part.bass.empty()) WriteBass(pattern, BassChannel, bar, chord, part.bass);
    if (!part.arp.empty()) WriteArp(pattern, ArpChannel, bar, chord, part.arp, section.arpVolume);
    if (!part.lead.empty()) WriteMelody(pattern, LeadChannel, bar, Lead, part.lead);
  }
  return pattern;
}

// Players place the four channels left, right, right, left; the drums and the bass move
// to the middle where the song starts, so every pass begins the same.
void CentreDrumsAndBass(ModPattern& pattern) {
  for (int channel : {DrumChannel, BassChannel}) {
    ModCell& cell = pattern[0][std::size_t(channel)];
    if (cell.effect != 0) throw std::logic_error("the first row needs a free effect for the panning");
    cell.effect = 0x8;
    cell.parameter = 0x80;
  }
}

}  // namespace

Composition Compose() {
  Composition composition;
  ModSong& mod = composition.mod;
  mod.title = "quova";
  mod.samples = MakeInstruments();
  for (const Section& section : Sections) {
    mod.patterns.push_back(WritePattern(section));
    composition.patternNames.emplace_back(section.name);
  }
  CentreDrumsAndBass(mod.patterns[std::size_t(Order[0])]);
  mod.order.assign(Order.begin(), Order.end());
  return composition;
}

}  // namespace song
