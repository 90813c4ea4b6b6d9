/*
 * Turns one bar of text into cells of a single pattern channel. Each writer first has RequireBar
 * match the number of steps to the bar's rows, then walks the steps and fills their cells through
 * Play and SetVolume. That check must come first, because Cell and the vibrato loop index rows
 * without testing them. Symbols are checked while writing, so a bad one throws with the earlier
 * steps already in the pattern.
 */
#include "tools/make-assets/song/tracks.h"

#include <array>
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
constexpr int StepsBeforeVibrato = 2;
constexpr int HeldForVibrato = 4;
constexpr int CrashVolume = 48;

// Chord roots sit in the lowest octave and a half, E-1 to D#2: the bass plays there and
// the pluck's voicings start there.
constexpr int LowestRoot = 4;

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

// The steps of a bar of `rows` rows: every one that starts inside it.
void RequireBar(std::size_t steps, int rows, std::string_view text) {
  if (rows < 1 || rows > Rows) Reject("a bar is 1 to 64 rows", text);
  // The last step must start inside the bar and the next one outside: 9 steps fit 21 rows, as step
  // 8 starts on row 20 and step 9 on row 23. Zero steps are ruled out first, or StepRow(-1) would
  // index its offsets with a negative remainder.
  if (steps == 0 || StepRow(int(steps) - 1) >= rows || StepRow(int(steps)) < rows)
    Reject("the steps do not fill the bar", text);
}

ModCell& Cell(ModPattern& pattern, int channel, int step) {
  if (channel < 0 || channel >= Channels) throw std::invalid_argument("no such channel");
  return pattern[std::size_t(StepRow(step))][std::size_t(channel)];
}

void Play(ModCell& cell, int instrument, int note) {
  cell.sample = instrument;
  cell.period = Period(note);
}

// A cell holds one effect, so this replaces any vibrato there. Volume 0 without a new note is how
// a cut silences the one sounding.
void SetVolume(ModCell& cell, int volume) {
  cell.effect = EffectVolume;
  cell.parameter = volume;
}

// The tokens are views into text and last only as long as it does; a run of blanks counts as one.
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

// Adding 12 keeps the remainder from going negative for roots below E: C gives 4 + 8 = 12 (C-2),
// D# gives 4 + 11 = 15 (D#2), and E stays at 4.
int RootNote(Chord chord) { return LowestRoot + (chord.root - LowestRoot + 12) % 12; }

}  // namespace

// Step 13 is three whole beats and one step: 3 * 10 + 3 = row 33.
int StepRow(int step) {
  constexpr std::array<int, StepsPerBeat> Offsets = {0, 3, 5, 8};
  return step / StepsPerBeat * RowsPerBeat + Offsets[std::size_t(step % StepsPerBeat)];
}

Chord ParseChord(std::string_view name) {
  if (name.empty()) Reject("not a chord", name);
  const bool minor = name.back() == 'm';
  const std::string_view root = minor ? name.substr(0, name.size() - 1) : name;
  return {PitchClass(root), minor};
}

void WriteDrums(ModPattern& pattern, int channel, int rows, std::string_view hits, bool crescendo) {
  RequireBar(hits.size(), rows, hits);
  for (int step = 0; step < int(hits.size()); ++step) {
    const char hit = hits[std::size_t(step)];
    if (hit == '.') continue;
    if (hit == '^') {
      SetVolume(Cell(pattern, channel, step), 0);
      continue;
    }
    struct Drum {
      char letter;
      int sample;
      int volume;  // 64 is the sample's own
    };
    static constexpr Drum Kit[] = {{'K', Kick, 64},   {'k', Kick, 40},      {'S', Snare, 64},
                                   {'s', Snare, 24},  {'H', ClosedHat, 64}, {'h', ClosedHat, 20},
                                   {'O', OpenHat, 64}};
    const Drum* drum = nullptr;
    for (const Drum& candidate : Kit)
      if (candidate.letter == hit) drum = &candidate;
    if (drum == nullptr) Reject("not a drum hit", hits);
    ModCell& cell = Cell(pattern, channel, step);
    Play(cell, drum->sample, DrumNote);
    // Rises from 0.25 on row 0 to 1 on the bar's last row. A full snare on row 18 of 20 gets 0.25
    // + 0.75 * 18 / 19 = 0.96, so volume 61.
    const double rise = crescendo ? 0.25 + 0.75 * StepRow(step) / double(rows - 1) : 1.0;
    const int volume = int(drum->volume * rise + 0.5);
    if (volume < 64) SetVolume(cell, volume);
  }
}

void WriteMelody(ModPattern& pattern, int channel, int rows, int instrument, std::string_view notes,
                 int volume) {
  const std::vector<std::string_view> tokens = Tokens(notes);
  RequireBar(tokens.size(), rows, notes);
  const int steps = int(tokens.size());
  for (int step = 0; step < steps; ++step) {
    ModCell& cell = Cell(pattern, channel, step);
    const std::string_view token = tokens[std::size_t(step)];
    if (token == ".") continue;
    if (token == "^") {
      SetVolume(cell, 0);
      continue;
    }
    Play(cell, instrument, NoteNumber(token));
    if (volume > 0) SetVolume(cell, volume);
    // A note that is held gets its vibrato on every row from its third step to its end.
    int heldUntil = step + 1;
    while (heldUntil < steps && tokens[std::size_t(heldUntil)] == ".") ++heldUntil;
    if (heldUntil - step < HeldForVibrato) continue;
    // For a note held to the end, the next step's row can lie past the bar: after 9 steps in 21
    // rows it is 23. The bar's own length is the limit then.
    const int end = heldUntil < steps ? StepRow(heldUntil) : rows;
    // The effect acts only on rows that carry it, so rows between the steps get it too. Starting
    // two steps in leaves the volume on the note's own row intact, and the '.' steps passed over
    // later do not erase it.
    for (int row = StepRow(step + StepsBeforeVibrato); row < end; ++row) {
      ModCell& held = pattern[std::size_t(row)][std::size_t(channel)];
      held.effect = EffectVibrato;
      held.parameter = Vibrato;
    }
  }
}

void WriteBass(ModPattern& pattern, int channel, int rows, Chord chord, std::string_view figure) {
  RequireBar(figure.size(), rows, figure);
  // The chord's third is not used, so major and minor give the same bass notes.
  const int root = RootNote(chord);
  for (int step = 0; step < int(figure.size()); ++step) {
    ModCell& cell = Cell(pattern, channel, step);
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

void WriteArp(ModPattern& pattern, int channel, int rows, Chord chord, std::string_view steps, int volume) {
  RequireBar(steps.size(), rows, steps);
  const int root = RootNote(chord);
  const int third = chord.minor ? 3 : 4;
  const int tones[6] = {root, root + third, root + 7, root + 12, root + 12 + third, root + 19};
  for (int step = 0; step < int(steps.size()); ++step) {
    const char tone = steps[std::size_t(step)];
    if (tone == '.') continue;
    ModCell& cell = Cell(pattern, channel, step);
    if (tone == '^') {
      SetVolume(cell, 0);
      continue;
    }
    if (tone == 'X') {
      Play(cell, Crash, DrumNote);
      SetVolume(cell, CrashVolume);
      continue;
    }
    if (tone < '0' || tone > '5') Reject("not an arpeggio step", steps);
    Play(cell, Pluck, tones[tone - '0']);
    // Written even when 0, which silences the note here, whereas WriteMelody takes 0 as the
    // sample's own volume.
    SetVolume(cell, step % StepsPerBeat == 0 ? volume : volume * 3 / 4);
  }
}

}  // namespace song
