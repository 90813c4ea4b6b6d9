// The intro's picture changes, and where the song marks each one: every change begins a new
// order position of the module, on the row of the change. A row lasts one tick of the
// intro's clock (50 ms), so a change's row is its tick.
#pragma once

#include <array>
#include <string_view>

#include "quovaintro/shell/phase_table.h"

namespace song {

// The module's timing: 3 ticks a row at tempo 150 (a tick of 2.5 / 150 s) is 50 ms a row.
constexpr int Speed = 3;
constexpr int Tempo = 150;
constexpr double SecondsPerRow = Speed * 2.5 / Tempo;

struct Cue {
  std::string_view change;
  int row;    // from the song's start
  int order;  // the order position that begins there
};

// The rows are the phases' ticks (quovaintro/shell/phase_table.h).
constexpr std::array<Cue, 8> Cues = {{
    {"wipe ends, the fade builds", int(WipePhase.last), 5},
    {"line fan", int(LineFanPhase.first), 6},
    {"blob chain", int(BlobsPhase.first), 9},
    {"pulse, after the black ticks", int(PulsePhase.first), 12},
    {"wobble", int(WobblePhase.first), 15},
    {"iris onto the cubes", int(IrisPhase.first), 20},
    {"cubes alone", int(CubesPhase.first), 23},
    {"scroller", int(ScrollPhase.first), 32},
}};

// The scroller repeats every pass, and so does its music: the song's end jumps back to
// the scroller's first order position, one pass of it later.
constexpr int ScrollerRows = int(ScrollPassTicks);
constexpr int LoopOrder = Cues.back().order;
constexpr int SongRows = Cues.back().row + ScrollerRows;

}  // namespace song
