// The intro's timeline: each phase's first and last tick (20 a second), in timeline order,
// and one tick inside it that stands for it in the benchmarks, the browser's bench page and
// the contact sheet. RenderFrame picks the phases from it, the song's cues are placed by
// it, and the code whose numbers follow from a phase's ticks checks them against it at
// compile time, so retiming a phase starts here and fails to build wherever it must follow.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct IntroPhase {
  std::string_view name;  // the benchmarks' entry is intro/<name>
  std::uint32_t first;    // ticks, both inclusive
  std::uint32_t last;
  std::uint32_t shown;  // the tick that stands for the phase
};

constexpr IntroPhase WipePhase{"wipe", 0, 200, 100};
constexpr IntroPhase FadePhase{"fade", 201, 249, 225};
constexpr IntroPhase LineFanPhase{"linefan", 250, 350, 300};
constexpr IntroPhase BlobsPhase{"blobs", 351, 454, 400};
constexpr IntroPhase PulsePhase{"pulse", 457, 571, 500};
constexpr IntroPhase WobblePhase{"wobble", 572, 749, 650};
constexpr IntroPhase IrisPhase{"iris", 750, 849, 800};
constexpr IntroPhase CubesPhase{"cubes", 850, 1199, 1000};
// The scroller goes on for ever; its ticks here are its first pass, which it repeats.
constexpr IntroPhase ScrollPhase{"scroll", 1200, 2099, 1500};

constexpr std::array<IntroPhase, 9> IntroPhases = {WipePhase,  FadePhase,  LineFanPhase,
                                                   BlobsPhase, PulsePhase, WobblePhase,
                                                   IrisPhase,  CubesPhase, ScrollPhase};

// Between the blob chain and the pulse no phase draws: the frame's clear alone, black.
constexpr std::uint32_t BlackGapFirst = BlobsPhase.last + 1;
constexpr std::uint32_t BlackGapLast = PulsePhase.first - 1;

constexpr std::uint32_t ScrollPassTicks = ScrollPhase.last - ScrollPhase.first + 1;

constexpr bool PhasesFollowInOrder() {
  for (std::size_t i = 0; i < IntroPhases.size(); ++i) {
    const IntroPhase& phase = IntroPhases[i];
    if (phase.last < phase.first || phase.shown < phase.first || phase.shown > phase.last) return false;
    if (i > 0 && phase.first <= IntroPhases[i - 1].last) return false;
  }
  return true;
}
static_assert(PhasesFollowInOrder(), "each phase lies after the one before, its shown tick inside it");
static_assert(WipePhase.first == 0, "the intro starts with the wipe");
