// The invitation card: a night sky over a neon grid floor, a striped sun, a chrome title
// and the party's date, place and a line of text on a dark panel. Every column crosses
// several colour bands, so the streaks of the wipe keep changing as its edge moves.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/make-assets/pictures/picture_set.h"

namespace pictures {

namespace {

constexpr int Width = 400;
constexpr int Height = 300;
constexpr double Horizon = 186;
constexpr double SunX = 200;
constexpr double SunY = 118;
constexpr double SunRadius = 74;

// The panel behind the date, place and text: left, top, right, bottom, corner radius.
constexpr double PanelLeft = 24, PanelTop = 198, PanelRight = 376, PanelBottom = 293, PanelCorner = 7;

constexpr double TitleTop = 57;
constexpr double TitleBaseline = 117;

std::uint32_t Hash(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca77u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return h;
}

Colour SkyGradient(double y) {
  const double t = y / Horizon;
  if (t < 0.55) return Mix(Hex(0x0a0322), Hex(0x3b0f63), t / 0.55);
  return Mix(Hex(0x3b0f63), Hex(0xe23a7a), (t - 0.55) / 0.45);
}

// Small stars in the dark upper sky, one at most in each 11-pixel cell.
double StarLight(double x, double y) {
  const int cellX = static_cast<int>(x / 11);
  const int cellY = static_cast<int>(y / 11);
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(cellX), static_cast<std::uint32_t>(cellY));
  if ((h & 0xff) > 70) return 0;
  const double starX = cellX * 11 + 1 + ((h >> 8) & 0xff) / 255.0 * 9;
  const double starY = cellY * 11 + 1 + ((h >> 16) & 0xff) / 255.0 * 9;
  const double brightness = 0.35 + ((h >> 24) & 0xff) / 255.0 * 0.65;
  const double distance = std::hypot(x - starX, y - starY);
  return brightness * (1 - SmoothStep(0.3, 0.9, distance)) * (1 - SmoothStep(40, Horizon - 30, y));
}

// The sun is cut by horizontal gaps that widen towards the horizon.
bool InSunGap(double y) {
  if (y < SunY + 4) return false;
  const double depth = (y - SunY) / (Horizon - SunY);
  return std::fmod(Horizon - y, 10.0) < 1.2 + 5.0 * depth;
}

Colour SkyAndSun(double x, double y) {
  Colour sky = SkyGradient(y);
  const double distance = std::hypot(x - SunX, y - SunY);
  sky = Add(sky, Scale(Hex(0xff4f8f), 0.45 * std::exp(-std::max(0.0, distance - SunRadius) / 28)));
  sky = Add(sky, Scale(Hex(0xfff2d0), StarLight(x, y)));
  if (distance < SunRadius && !InSunGap(y)) {
    const double t = (y - (SunY - SunRadius)) / (2 * SunRadius);
    return Mix(Hex(0xfff07a), Hex(0xff2f7d), SmoothStep(0.1, 0.95, t));
  }
  return sky;
}

// A floor of glowing grid lines in perspective towards the sun's centre column.
Colour Floor(double x, double y) {
  const double below = y - Horizon;
  const double fall = below / (Height - Horizon);
  Colour floor = Mix(Hex(0x2a0a4a), Hex(0x06020f), std::sqrt(fall));

  const double depth = 55.0 / below;
  const double acrossLine = std::abs(depth - std::round(depth)) * below * below / 55.0;
  const double sideways = (x - SunX) * 3.6 / below;
  const double alongLine = std::abs(sideways - std::round(sideways)) * below / 3.6;
  const double line = std::max(1 - SmoothStep(0.35, 1.1, acrossLine), 1 - SmoothStep(0.35, 1.1, alongLine));
  const Colour neon = Mix(Hex(0xff3fd2), Hex(0x3fe6ff), fall);
  floor = Mix(floor, neon, line * SmoothStep(0, 18, below));

  // Haze where the far lines crowd together, and the bright horizon itself.
  floor = Add(floor, Scale(Hex(0xff5fae), 0.55 * std::exp(-below / 5)));
  return floor;
}

// Signed distance from the panel's rounded outline, negative inside.
double PanelDistance(double x, double y) {
  const double halfWidth = (PanelRight - PanelLeft) / 2 - PanelCorner;
  const double halfHeight = (PanelBottom - PanelTop) / 2 - PanelCorner;
  const double dx = std::abs(x - (PanelLeft + PanelRight) / 2) - halfWidth;
  const double dy = std::abs(y - (PanelTop + PanelBottom) / 2) - halfHeight;
  const double outside = std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
  return outside + std::min(std::max(dx, dy), 0.0) - PanelCorner;
}

Colour Background(double x, double y) {
  Colour colour = y < Horizon ? SkyAndSun(x, y) : Floor(x, y);
  const double panel = PanelDistance(x, y);
  if (panel < 0) colour = Mix(colour, Hex(0x0b0419), 0.8);
  return Mix(colour, Hex(0x62e9ff), 1 - SmoothStep(0.3, 0.9, std::abs(panel)));
}

// Chrome lettering: a bright sky above a sharp horizon line, a dark blue ground rising to
// pale cyan below it.
Colour Chrome(double, double y) {
  const double t = (y - TitleTop) / (TitleBaseline - TitleTop);
  if (t < 0.55) return Mix(Hex(0xffffff), Hex(0x52c6ff), SmoothStep(0, 0.55, t));
  return Mix(Hex(0x1c2590), Hex(0xc8f7ff), SmoothStep(0.55, 1.0, t));
}

Shader Flat(Colour colour) {
  return [colour](double, double) { return colour; };
}

// Lays text over the canvas with a dark rim of rimWidth pixels that keeps it readable on any
// part of the background.
void Letter(Canvas& canvas, const Mask& text, const Shader& fill, int rimWidth) {
  Composite(canvas, Blurred(Widened(text, rimWidth), 1), Flat(Hex(0x12031f)), 0.85);
  Composite(canvas, text, fill, 1);
}

}  // namespace

Canvas DrawInvitation(const Fonts& fonts) {
  Canvas canvas(Width, Height);
  Paint(canvas, Background, 4);

  Mask greeting(Width, Height);
  fonts.bold.Draw(greeting, "KRB PROUDLY INVITES YOU TO", Width / 2.0, 27, 11, Align::Centre, 2.5);
  Letter(canvas, greeting, Flat(Hex(0xa8f4ff)), 1);

  Mask title(Width, Height);
  fonts.bold.Draw(title, "QUOVA", Width / 2.0, TitleBaseline, 82, Align::Centre, 3);
  Composite(canvas, Blurred(Widened(title, 3), 5), Flat(Hex(0xff2fb0)), 0.9);
  Composite(canvas, Widened(title, 3), Flat(Hex(0x16042a)), 1);
  Composite(canvas, title, Chrome, 1);

  Mask kind(Width, Height);
  fonts.bold.Draw(kind, "DEMO PARTY", Width / 2.0, 150, 16, Align::Centre, 7);
  Letter(canvas, kind, Flat(Hex(0xffffff)), 2);

  Mask date(Width, Height);
  fonts.bold.Draw(date, "13 – 15 AUGUST 2027", Width / 2.0, 224, 20, Align::Centre, 1);
  Composite(canvas, date, Flat(Hex(0xffe66b)), 1);

  Mask place(Width, Height);
  fonts.regular.Draw(place, "The Old Tram Depot · Harbour Road · Linnmouth", Width / 2.0, 246, 13,
                     Align::Centre);
  Composite(canvas, place, Flat(Hex(0xffffff)), 1);

  Mask text(Width, Height);
  fonts.regular.Draw(text, "Three days of demos, music, pixel art and compos.", Width / 2.0, 267, 12,
                     Align::Centre);
  fonts.regular.Draw(text, "Bring your machine – everyone is welcome!", Width / 2.0, 284, 12, Align::Centre);
  Composite(canvas, text, Flat(Hex(0xffb8ea)), 1);
  return canvas;
}

}  // namespace pictures
