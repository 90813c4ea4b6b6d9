// Every program-wide variable of the intro, in the order the program sets them up, then
// those the frames work in and carry over. Start-up creates them and shutdown gives them
// back; nothing else does. The cube scene, which only the renderer reads and writes, is
// in render3d/cube_scene.h.
#pragma once

#include <cstdint>
#include <string>

#include "display/VornGFX.h"
#include "platform/music/music.h"
#include "platform/win32/win32.h"
#include "quovaintro/effects/blob_field.h"

extern HWND MainWnd;                                                   // the one window, made before start-up
extern std::uint8_t BlobTable[effects::BlobSize * effects::BlobSize];  // one blob's falloff, built first
extern VornGFX* Gfx;                                                   // the display object, 800 x 600 x 32

extern IDirectDrawSurface7* Glim2Surf;     // 400 x 300, "glim2.jpg": the pulse's first picture
extern IDirectDrawSurface7* Glim3Surf;     // 400 x 300, "glim3.jpg": the pulse's first partner
extern IDirectDrawSurface7* Glim1Surf;     // 400 x 300, "glim1.jpg": the second partner, the wobble's source
extern IDirectDrawSurface7* PulseSurf;     // 400 x 300, the cross-fade
extern IDirectDrawSurface7* WobbleSurf;    // 300 x 300, the wobble; never cleared
extern IDirectDrawSurface7* ScrollerSurf;  // 400 x 600, "scroller.jpg": read once, into the strip
extern IDirectDrawSurface7* StripSurf;     // 400 x 1200, black, the scroller picture, black
// 640 x 480, the line fan: painted every frame as the lines leave it, while the back buffer
// is painted from the same lit set directly, without a scaled copy; so only tests read it.
extern IDirectDrawSurface7* LineSurf;
extern IDirectDrawSurface7* InviteSurf;  // 400 x 300, "invites.jpg": the wipe's and the fade's picture
extern IDirectDrawSurface7* WipeSurf;    // 400 x 300, the wipe
extern IDirectDrawSurface7* BlankSurf;   // 400 x 300, black: the strip's bands, the fade's partner
extern IDirectDrawSurface7* FadeSurf;    // 400 x 300, the fade
// 800 x 600, made and given back with the others as the program's set has it; nothing draws
// into it, as the iris enlarges the wobble picture straight onto the back buffer.
extern IDirectDrawSurface7* IrisSurf;

// The surfaces in the order start-up creates them and shutdown releases them.
struct IntroSurface {
  IDirectDrawSurface7** surface;
  std::uint16_t width, height;
  const char* picture;  // the JPEG start-up loads into it, or null
};
inline constexpr IntroSurface IntroSurfaces[] = {
    {&Glim2Surf, 400, 300, "glim2.jpg"},    {&Glim3Surf, 400, 300, "glim3.jpg"},
    {&Glim1Surf, 400, 300, "glim1.jpg"},    {&PulseSurf, 400, 300, nullptr},
    {&WobbleSurf, 300, 300, nullptr},       {&ScrollerSurf, 400, 600, "scroller.jpg"},
    {&StripSurf, 400, 1200, nullptr},       {&LineSurf, 640, 480, nullptr},
    {&InviteSurf, 400, 300, "invites.jpg"}, {&WipeSurf, 400, 300, nullptr},
    {&BlankSurf, 400, 300, nullptr},        {&FadeSurf, 400, 300, nullptr},
    {&IrisSurf, 800, 600, nullptr},
};

extern std::int32_t ClipMinX;       // the clip rectangle of every line, bounds inclusive: 0
extern std::int32_t ClipMinY;       // 0
extern std::int32_t ClipMaxX;       // 800
extern std::int32_t ClipMaxY;       // 600
extern std::int32_t* SpanMinX;      // 600 rows: the smallest edge x of each, for the triangle filler
extern std::int32_t* SpanMaxX;      // 600 rows: the largest edge x of each
extern const std::string SongFile;  // QUOVAINTRO_SONG, else "quova.mod" in the working directory
extern FMUSIC_MODULE* Song;         // the playing song, or null without one
extern DWORD StartTime;             // the clock at the end of start-up: tick 0
extern int RunState;                // 0 before start-up, 1 drawing frames, 2 closing

extern DWORD Tick;  // this frame's tick, 20 per second since StartTime
extern std::uint8_t BlobField[effects::BlobFieldWidth * effects::BlobFieldHeight];  // the blob chain's sums
extern std::uint8_t* RowSourceBits;  // the wobble's locked source picture, for StretchRow
extern std::int32_t RowSourcePitch;  // its pitch in bytes
extern float SpinAngle;              // the cubes' angle for the next frame, in radians

// Every variable above back to its value at program load (SongFile, read once at load,
// stays), so that a process can run the intro again from the start: the headless runner
// and the tests call it before start-up. A new variable is reset here too.
void ResetIntroState();
