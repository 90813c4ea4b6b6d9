#include "tools/make-assets/song/composition.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "tools/make-assets/song/instruments.h"
#include "tools/make-assets/song/tracks.h"

namespace song {

namespace {

constexpr int kDrumChannel = 0;
constexpr int kBassChannel = 1;
constexpr int kLeadChannel = 2;
constexpr int kArpChannel = 3;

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
  std::array<Bar, kBarsPerPattern> bars;
};

// Drum grooves.
constexpr std::string_view kNoDrums = "";
constexpr std::string_view kSoftHats = "..h...h...h...h.";
constexpr std::string_view kFourFloor = "K.h.K.h.K.h.K.hh";
constexpr std::string_view kBeat = "K.H.S.h.K.K.S.H.";
constexpr std::string_view kBeatFill = "K.H.S.h.K.S.SsSS";
constexpr std::string_view kBeatOpen = "K.H.S.HkK.H.S.O.";
constexpr std::string_view kBreakHats = "h.h.H.h.h.h.H.h.";
constexpr std::string_view kRollEighths = "K.s.S.s.K.s.S.s.";
constexpr std::string_view kRollSixteenths = "SsSsSSSSSSSSSSSS";
constexpr std::string_view kEnding = "K.H.S.h.K...S...";

// Bass figures.
constexpr std::string_view kNoBass = "";
constexpr std::string_view kWhole = "R...............";
constexpr std::string_view kPulse = "R.R.R.R.R.R.R.R.";
constexpr std::string_view kSkip = "R..R..O.R..R.O.F";
constexpr std::string_view kBounce = "R.O.R.O.R.O.R.OF";
constexpr std::string_view kLast = "R.......^.......";

// Arpeggios.
constexpr std::string_view kArpEighths = "0.1.2.3.4.3.2.1.";
constexpr std::string_view kArpRun = "0123432101234321";
constexpr std::string_view kArpWide = "0235320302353203";

constexpr std::string_view kNoLead = "";

// Pattern numbers follow this table.
constexpr std::array<Section, 9> kSections = {{
    {"intro",
     34,
     {{{"Am", kNoDrums, kNoBass, kArpEighths, kNoLead},
       {"F", kNoDrums, kNoBass, kArpEighths, kNoLead},
       {"C", kSoftHats, kWhole, kArpEighths, kNoLead},
       {"G", kSoftHats, kWhole, kArpEighths, kNoLead}}}},
    {"intro, drums in",
     34,
     {{{"Am", kFourFloor, kPulse, kArpRun, kNoLead},
       {"F", kFourFloor, kPulse, kArpRun, kNoLead},
       {"C", kFourFloor, kPulse, kArpRun, "E-3 . . . . . . . D-3 . . . C-3 . . ."},
       {"G", kBeatFill, kPulse, kArpRun, "D-3 . . . . . . . . . . . ^ . . ."}}}},
    {"theme A",
     30,
     {{{"Am", kBeat, kSkip, kArpRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
       {"F", kBeat, kSkip, kArpRun, "D-3 . . . C-3 . A-2 . . . . . . . C-3 ."},
       {"C", kBeat, kSkip, kArpRun, "E-3 . . . G-3 . . . E-3 . D-3 . C-3 . . ."},
       {"G", kBeatOpen, kSkip, kArpRun, "D-3 . . . . . . . B-2 . . . D-3 . G-3 ."}}}},
    {"theme A, answer",
     30,
     {{{"Am", kBeat, kSkip, kArpRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
       {"F", kBeat, kSkip, kArpRun, "D-3 . . . C-3 . A-2 . . . F-3 . E-3 . C-3 ."},
       {"G", kBeat, kSkip, kArpRun, "D-3 . . . . . B-2 . G-2 . . . B-2 . D-3 ."},
       {"E", kBeatFill, kSkip, kArpRun, "E-3 . . . . . . . . . . . B-2 . G#2 ."}}}},
    {"theme B",
     28,
     {{{"F", kBeat, kBounce, kArpWide, "C-3 . F-3 . A-3 . . . G-3 . F-3 . E-3 . F-3 ."},
       {"G", kBeat, kBounce, kArpWide, "G-3 . . . . . D-3 . B-2 . D-3 . G-3 . A-3 ."},
       {"Em", kBeat, kBounce, kArpWide, "B-3 . . . . . A-3 . G-3 . . . E-3 . G-3 ."},
       {"Am", kBeatOpen, kBounce, kArpWide, "A-3 . . . . . . . . . . . E-3 . G-3 ."}}}},
    {"theme B, turn",
     28,
     {{{"Dm", kBeat, kBounce, kArpWide, "A-3 . . . F-3 . . . D-3 . F-3 . A-3 . C-3 ."},
       {"G", kBeat, kBounce, kArpWide, "B-2 . . . D-3 . G-3 . . . F-3 . D-3 . B-2 ."},
       {"C", kBeat, kBounce, kArpWide, "C-3 . . . E-3 . G-3 . . . E-3 . C-3 . E-3 ."},
       {"E", kBeatFill, kBounce, kArpWide, "G#3 . . . . . . . E-3 . . . B-2 . . ."}}}},
    {"breakdown",
     30,
     {{{"F", kBreakHats, kWhole, kArpEighths, "A-2 . . . . . . . C-3 . . . . . . ."},
       {"G", kBreakHats, kWhole, kArpEighths, "B-2 . . . . . . . D-3 . . . . . . ."},
       {"Am", kBreakHats, kWhole, kArpEighths, "E-3 . . . . . . . . . . . . . . ."},
       {"Am", kBreakHats, kWhole, kArpEighths, "C-3 . . . . . . . . . . . ^ . . ."}}}},
    {"build",
     30,
     {{{"Dm", kFourFloor, kPulse, kArpRun, "D-3 . . . . . . . F-3 . . . . . . ."},
       {"Em", kFourFloor, kPulse, kArpRun, "E-3 . . . . . . . G-3 . . . . . . ."},
       {"F", kRollEighths, kPulse, kArpRun, "A-2 . C-3 . F-3 . A-3 . . . . . . . . ."},
       {"E", kRollSixteenths, kPulse, kArpRun, "G#2 . B-2 . E-3 . G#3 . B-3 . . . ^ . . ."}}}},
    {"ending",
     30,
     {{{"Am", kBeat, kSkip, kArpRun, "A-3 . . . . . G-3 . E-3 . . . D-3 . C-3 ."},
       {"F", kBeat, kSkip, kArpRun, "D-3 . . . C-3 . A-2 . . . . . C-3 . D-3 ."},
       {"G", kBeat, kSkip, kArpEighths, "B-2 . . . . . G-2 . . . B-2 . D-3 . . ."},
       {"Am", kEnding, kLast, kArpEighths, "A-2 . . . . . . . . . . . ^ . . ."}}}},
}};

// Twice through the themes, with the breakdown and the build between.
constexpr std::array<int, 13> kOrder = {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 8};

ModPattern WritePattern(const Section& section) {
  ModPattern pattern{};
  for (int bar = 0; bar < kBarsPerPattern; ++bar) {
    const Bar& part = section.bars[std::size_t(bar)];
    const Chord chord = ParseChord(part.chord);
    if (!part.drums.empty()) WriteDrums(pattern, kDrumChannel, bar, part.drums);
    if (!part.bass.empty()) WriteBass(pattern, kBassChannel, bar, chord, part.bass);
    if (!part.arp.empty()) WriteArp(pattern, kArpChannel, bar, chord, part.arp, section.arpVolume);
    if (!part.lead.empty()) WriteMelody(pattern, kLeadChannel, bar, kLead, part.lead);
  }
  return pattern;
}

// Players place the four channels left, right, right, left; the drums and the bass move
// to the middle where the song starts, so every pass begins the same.
void CentreDrumsAndBass(ModPattern& pattern) {
  for (int channel : {kDrumChannel, kBassChannel}) {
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
  for (const Section& section : kSections) {
    mod.patterns.push_back(WritePattern(section));
    composition.patternNames.emplace_back(section.name);
  }
  CentreDrumsAndBass(mod.patterns[std::size_t(kOrder[0])]);
  mod.order.assign(kOrder.begin(), kOrder.end());
  return composition;
}

}  // namespace song
