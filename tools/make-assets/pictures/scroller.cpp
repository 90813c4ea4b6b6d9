// The scroller's credits and greetings: light lettering on black that runs from a couple
// of rows below the picture's top to a couple above its bottom. The intro's strip puts black
// above and below the picture, so the text still rises into view and leaves it cleanly, with
// no empty screens between the passes beyond those black bands.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/make-assets/pictures/mask.h"
#include "tools/make-assets/pictures/picture_set.h"

namespace pictures {

namespace {

constexpr int Width = 400;
constexpr int Height = 600;
constexpr double Gutter = 8;  // between a credit's role and its name, either side of the middle
constexpr int Margin = 2;     // black rows above the first lettering and below the last

enum class Kind { Title, Subtitle, Party, Heading, Credit, Line, Note, Farewell, Gap };

struct Row {
  Kind kind;
  std::string text;
  std::string name = {};  // a credit's name, beside its role
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {Kind::Title, "ZEFA/KRB"},
      {Kind::Subtitle, "an invitation intro for"},
      {Kind::Party, "QUOVA DEMO PARTY"},
      {Kind::Subtitle, "13 – 15 August 2027 · Linnmouth"},
      {Kind::Note, "demo · intro · music · graphics · wild competitions"},
      {Kind::Gap, ""},
      {Kind::Heading, "CREDITS"},
      {Kind::Credit, "code", "Zefa"},
      {Kind::Credit, "graphics", "Ossaly"},
      {Kind::Credit, "music", "Brunnok"},
      {Kind::Credit, "invitation card", "Kwill"},
      {Kind::Credit, "party organisers", "Marzo & Pellisk"},
      {Kind::Gap, ""},
      {Kind::Heading, "GREETINGS"},
      {Kind::Line, "Mothwire · Glasmoor · Pelagic Unit"},
      {Kind::Line, "Kelpforge · Nullbrot · Vektorwald"},
      {Kind::Line, "Quillfish · Brassmoth · Fjordglow"},
      {Kind::Line, "Umbral Dairy · Tinderloom · Sorrelbyte"},
      {Kind::Note, "and everyone who makes the trip to the coast"},
      {Kind::Gap, ""},
      {Kind::Farewell, "See you at Quova!"},
  };
  return rows;
}

struct Style {
  const Font* font;
  int size;
  double tracking;
  double lineHeight;  // from this row's baseline to the previous one's
  Colour colour;
};

Style StyleOf(Kind kind, const Fonts& fonts) {
  switch (kind) {
    case Kind::Title:
      return {&fonts.bold, 44, 3, 44, Hex(0xffe9a0)};
    case Kind::Subtitle:
      return {&fonts.regular, 14, 0.5, 26, Hex(0xb8c2d6)};
    case Kind::Party:
      return {&fonts.bold, 20, 3, 28, Hex(0x8ff0ff)};
    case Kind::Heading:
      return {&fonts.bold, 17, 6, 30, Hex(0xffc94d)};
    case Kind::Credit:
      return {&fonts.regular, 15, 0, 24, Hex(0xa4b0c4)};
    case Kind::Line:
      return {&fonts.regular, 15, 0, 24, Hex(0xeef1ff)};
    case Kind::Note:
      return {&fonts.regular, 13, 0, 26, Hex(0xa4b0c4)};
    case Kind::Farewell:
      return {&fonts.bold, 22, 1, 34, Hex(0xffb8ea)};
    case Kind::Gap:
      break;
  }
  return {&fonts.regular, 0, 0, 22, Hex(0x000000)};
}

Shader Flat(Colour colour) {
  return [colour](double, double) { return colour; };
}

// A thin rule either side of a heading.
void DrawRules(Mask& mask, double textWidth, double baseline) {
  const int y = static_cast<int>(baseline) - 6;
  const int inner = static_cast<int>(textWidth / 2) + 12;
  for (int x = inner; x < inner + 60; ++x) {
    const double fade = 1.0 - (x - inner) / 60.0;
    mask.Cover(Width / 2 + x, y, fade);
    mask.Cover(Width / 2 - x - 1, y, fade);
  }
}

// Letters the rows on a canvas of the given height, the first row's baseline one line
// height below top and the blank rows between the blocks stretched by gapStretch.
Canvas DrawRows(const Fonts& fonts, int height, double top, double gapStretch) {
  Canvas canvas(Width, height);
  double baseline = top;
  for (const Row& row : Rows()) {
    const Style style = StyleOf(row.kind, fonts);
    baseline += style.lineHeight * (row.kind == Kind::Gap ? gapStretch : 1.0);
    if (row.kind == Kind::Gap) continue;
    Mask mask(Width, height);
    if (row.kind == Kind::Credit) {
      style.font->Draw(mask, row.text, Width / 2.0 - Gutter, baseline, style.size, Align::Right,
                       style.tracking);
      Composite(canvas, mask, Flat(style.colour), 1);
      Mask name(Width, height);
      fonts.bold.Draw(name, row.name, Width / 2.0 + Gutter, baseline, style.size, Align::Left,
                      style.tracking);
      Composite(canvas, name, Flat(Hex(0xffffff)), 1);
      continue;
    }
    style.font->Draw(mask, row.text, Width / 2.0, baseline, style.size, Align::Centre, style.tracking);
    if (row.kind == Kind::Heading)
      DrawRules(mask, style.font->Measure(row.text, style.size, style.tracking), baseline);
    if (row.kind == Kind::Title) Composite(canvas, Blurred(mask, 4), Flat(Hex(0xff7a2f)), 0.8);
    Composite(canvas, mask, Flat(style.colour), 1);
  }
  return canvas;
}

// The first and last rows with anything that shows once written as 8-bit colour.
struct Inked {
  int first = -1;
  int last = -1;
};

Inked FindInk(const Canvas& canvas) {
  constexpr double Visible = 0.5 / 255;
  Inked ink;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      const Colour& c = canvas.At(x, y);
      if (std::max({c.r, c.g, c.b}) < Visible) continue;
      if (ink.first < 0) ink.first = y;
      ink.last = y;
      break;
    }
  return ink;
}

double GapRows(const Fonts& fonts) {
  double rows = 0;
  for (const Row& row : Rows())
    if (row.kind == Kind::Gap) rows += StyleOf(row.kind, fonts).lineHeight;
  return rows;
}

}  // namespace

Canvas DrawScroller(const Fonts& fonts) {
  // A trial on a canvas twice as tall shows how far the lettering reaches, glow and
  // descenders included; the gaps between the blocks then take up the rest of the height.
  const double trialTop = Height / 2.0;
  const Inked trial = FindInk(DrawRows(fonts, 2 * Height, trialTop, 1.0));
  const double wanted = Height - 1 - 2 * Margin;
  const double gapStretch = 1.0 + (wanted - (trial.last - trial.first)) / GapRows(fonts);
  return DrawRows(fonts, Height, trialTop - (trial.first - Margin), gapStretch);
}

}  // namespace pictures
