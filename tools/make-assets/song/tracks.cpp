#include "tools/make-assets/song/tracks.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/make-assets/song/instruments.h"
#include "tools/make-assets/song/pitch.h"

namespace song {

namespace {

constexpr int EffectVibrato = 0x4;
constexpr int EffectVolume = 0xC;
constexpr int Vibrato = 0x42;  // slow and shallow
constexpr int RowsBeforeVibrato = 2;
constexpr int HeldForVibrato = 4;

// Chord roots sit in the lowest octave and a half, E-1 to D#2: the bass plays there and
// the pluck's voicings start there.
constexpr int LowestRoot = 4;

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

ModCell& Cell(ModPattern& pattern, int channel, int bar, int step) {
  if (channel < 0 || channel >= Channels || bar < 0 || bar >= BarsPerPattern) {
    throw std::invalid_argument("no such bar or channel");
  }
  return pattern[std::size_t(bar * RowsPerBar + step)][std::size_t(channel)];
}

void Play(ModCell& cell, int instrument, int note) {
  cell.sample = instrument;
  cell.period = Period(note);
}

void SetVolume(ModCell& cell, int volume) {
  cell.effect = EffectVolume;
  cell.parameter = volume;
}

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t begin = text.find_first_not_of(' ', at);
    if (begin == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', begin), text.size());
    tokens.push_back(text.substr(begin, end - begin));
    at = end;
  }
  return tokens;
}

void RequireBar(std::size_t steps, std::string_view text) {
  if (steps != std::size_t(RowsPerBar)) Reject("a bar needs 16 steps", text);
}

int RootNote(Chord chord) { return LowestRoot + (chord.root - LowestRoot + 12) % 12; }

}  // namespace

Chord ParseChord(std::string_view name) {
  if (name.empty()) Reject("not a chord", name);
  const bool minor = name.back() == 'm';
  const std::string_view root = minor ? name.substr(0, name.size() - 1) : name;
  return {PitchClass(root), minor};
}

void WriteDrums(ModPattern& pattern, int channel, int bar, std::string_view hits) {
  RequireBar(hits.size(), hits);
  for (int step = 0; step < RowsPerBar; ++step) {
    ModCell& cell = Cell(pattern, channel, bar, step);
    const char hit = hits[std::size_t(step)];
    switch (hit) {
      case '.':
        break;
      case 'K':
        Play(cell, Kick, DrumNote);
        break;
      case 'k':
        Play(cell, Kick, DrumNote);
        SetVolume(cell, 40);
        break;
      case 'S':
        Play(cell, Snare, DrumNote);
        break;
      case 's':
        Play(cell, Snare, DrumNote);
        SetVolume(cell, 24);
        break;
      case 'H':
        Play(cell, ClosedHat, DrumNote);
        break;
      case 'h':
        Play(cell, ClosedHat, DrumNote);
        SetVolume(cell, 20);
        break;
      case 'O':
        Play(cell, OpenHat, DrumNote);
        break;
      default:
        Reject("not a drum hit", hits);
    }
  }
}

void WriteMelody(ModPattern& pattern, int channel, int bar, int instrument, std::string_view notes) {
  const std::vector<std::string_view> tokens = Tokens(notes);
  RequireBar(tokens.size(), notes);
  int lastNote = -1;  // step of the note still sounding
  for (int step = 0; step < RowsPerBar; ++step) {
    ModCell& cell = Cell(pattern, channel, bar, step);
    const std::string_view token = tokens[std::size_t(step)];
    if (token == ".") {
      if (lastNote < 0) continue;
      // The vibrato starts only on a note that is going to be held.
      int heldUntil = step;
      while (heldUntil < RowsPerBar && tokens[std::size_t(heldUntil)] == ".") ++heldUntil;
      if (step - lastNote >= RowsBeforeVibrato && heldUntil - lastNote >= HeldForVibrato) {
        cell.effect = EffectVibrato;
        cell.parameter = Vibrato;
      }
    } else if (token == "^") {
      SetVolume(cell, 0);
      lastNote = -1;
    } else {
      Play(cell, instrument, NoteNumber(token));
      lastNote = step;
    }
  }
}

void WriteBass(ModPattern& pattern, int channel, int bar, Chord chord, std::string_view figure) {
  RequireBar(figure.size(), figure);
  const int root = RootNote(chord);
  for (int step = 0; step < RowsPerBar; ++step) {
    ModCell& cell = Cell(pattern, channel, bar, step);
    switch (figure[std::size_t(step)]) {
      case '.':
        break;
      case 'R':
        Play(cell, Bass, root);
        break;
      case 'F':
        Play(cell, Bass, root + 7);
        break;
      case 'O':
        Play(cell, Bass, root + 12);
        break;
      case '^':
        SetVolume(cell, 0);
        break;
      default:
        Reject("not a bass step", figure);
    }
  }
}

void WriteArp(ModPattern& pattern, int channel, int bar, Chord chord, std::string_view steps, int volume) {
  RequireBar(steps.size(), steps);
  const int root = RootNote(chord);
  const int third = chord.minor ? 3 : 4;
  const int tones[6] = {root, root + third, root + 7, root + 12, root + 12 + third, root + 19};
  for (int step = 0; step < RowsPerBar; ++step) {
    const char tone = steps[std::size_t(step)];
    if (tone == '.') continue;
    if (tone < '0' || tone > '5') Reject("not an arpeggio step", steps);
    ModCell& cell = Cell(pattern, channel, bar, step);
    Play(cell, Pluck, tones[tone - '0']);
    SetVolume(cell, step % 4 == 0 ? volume : volume * 3 / 4);
  }
}

}  // namespace song
