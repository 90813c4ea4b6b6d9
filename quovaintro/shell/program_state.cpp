/*
 * Holds the state that start-up, the phases and the primitives share, zero or null at load except
 * SongFile, which comes from the environment. ResetIntroState puts the rest back for another run;
 * it overwrites pointers without freeing anything, so a running intro goes through ShutdownIntro
 * first.
 */
#include "quovaintro/shell/program_state.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

std::string SongFileSetting() {
  const char* setting = std::getenv("QUOVAINTRO_SONG");
  // An unset and an empty variable both give the default; the result is a copy, since getenv's own
  // memory can change later.
  return setting != nullptr && *setting != '\0' ? setting : "quova.mod";
}

}  // namespace

HWND MainWnd = nullptr;
std::uint8_t BlobTable[effects::BlobSize * effects::BlobSize];
VornGFX* Gfx = nullptr;

IDirectDrawSurface7* Glim2Surf = nullptr;
IDirectDrawSurface7* Glim3Surf = nullptr;
IDirectDrawSurface7* Glim1Surf = nullptr;
IDirectDrawSurface7* PulseSurf = nullptr;
IDirectDrawSurface7* WobbleSurf = nullptr;
IDirectDrawSurface7* ScrollerSurf = nullptr;
IDirectDrawSurface7* StripSurf = nullptr;
IDirectDrawSurface7* LineSurf = nullptr;
IDirectDrawSurface7* InviteSurf = nullptr;
IDirectDrawSurface7* WipeSurf = nullptr;
IDirectDrawSurface7* BlankSurf = nullptr;
IDirectDrawSurface7* FadeSurf = nullptr;
IDirectDrawSurface7* IrisSurf = nullptr;

std::int32_t ClipMinX = 0;
std::int32_t ClipMinY = 0;
std::int32_t ClipMaxX = 0;
std::int32_t ClipMaxY = 0;
std::int32_t* SpanMinX = nullptr;
std::int32_t* SpanMaxX = nullptr;
const std::string SongFile = SongFileSetting();
FMUSIC_MODULE* Song = nullptr;
DWORD StartTime = 0;
int RunState = 0;

DWORD Tick = 0;
std::uint8_t BlobField[effects::BlobFieldWidth * effects::BlobFieldHeight];
std::uint8_t* RowSourceBits = nullptr;
std::int32_t RowSourcePitch = 0;
float SpinAngle = 0.0f;

void ResetIntroState() {
  MainWnd = nullptr;
  std::fill(std::begin(BlobTable), std::end(BlobTable), 0);
  Gfx = nullptr;
  // Goes through the table, so a surface added there needs no line here, unlike a plain variable.
  for (const IntroSurface& entry : IntroSurfaces) *entry.surface = nullptr;
  ClipMinX = ClipMinY = ClipMaxX = ClipMaxY = 0;
  SpanMinX = SpanMaxX = nullptr;
  Song = nullptr;
  StartTime = 0;
  RunState = 0;
  Tick = 0;
  std::fill(std::begin(BlobField), std::end(BlobField), 0);
  RowSourceBits = nullptr;
  RowSourcePitch = 0;
  // The angle carries over between frames, so a second run would otherwise draw its cubes turned
  // differently.
  SpinAngle = 0.0f;
}
