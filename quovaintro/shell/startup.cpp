/*
 * Builds what the frames need in order of dependence: display object, surfaces, pictures, the
 * strip made from them, then song and clock. Shutdown stops the song first and releases the
 * surfaces while the Gfx that made them still exists.
 */
#include "quovaintro/shell/startup.h"

#include <cstdint>

#include "quovaintro/render3d/cube_scene.h"
#include "quovaintro/render3d/triangle_fill.h"
#include "quovaintro/shell/primitives.h"
#include "quovaintro/shell/program_state.h"

namespace {

// The pictures in the order start-up loads them.
IDirectDrawSurface7** const PictureOrder[] = {&ScrollerSurf, &Glim2Surf, &Glim3Surf, &Glim1Surf, &InviteSurf};

// Matches the address of the surface variable, not the surface it holds, so the file names stay in
// IntroSurfaces alone.
const char* PictureOf(IDirectDrawSurface7** surface) {
  for (const IntroSurface& entry : IntroSurfaces) {
    if (entry.surface == surface) return entry.picture;
  }
  return nullptr;
}

}  // namespace

void InitIntro() {
  BuildBlobTable();
  Gfx = new VornGFX(800, 600, 32, 1, 2);

  for (const IntroSurface& entry : IntroSurfaces)
    Gfx->CreateSurface(entry.width, entry.height, entry.surface);
  for (IDirectDrawSurface7** surface : PictureOrder) Gfx->LoadJPEG(PictureOf(surface), *surface);

  ShowCursor(FALSE);

  ClipMinX = 0;
  ClipMinY = 0;
  ClipMaxX = 800;
  ClipMaxY = 600;

  SpanMinX = new std::int32_t[render3d::ScreenRows];
  SpanMaxX = new std::int32_t[render3d::ScreenRows];

  BuildCubes();

  // The strip the scroller moves over: a screen of black, the picture, a screen of black.
  Gfx->ClearSurf(0, 0, 0, BlankSurf);
  // Black fills rows 0 to 299 and 900 to 1199, so a pass starts black; its last window, rows 899
  // to 1198, holds one picture row before row 0 returns.
  Gfx->Blt(RECT{0, 0, 400, 300}, StripSurf, RECT{0, 0, 400, 300}, BlankSurf);
  Gfx->Blt(RECT{0, 900, 400, 1200}, StripSurf, RECT{0, 0, 400, 300}, BlankSurf);
  Gfx->Blt(RECT{0, 300, 400, 900}, StripSurf, RECT{0, 0, 400, 600}, ScrollerSurf);

  FSOUND_SetHWND(MainWnd);
  FSOUND_Init(44100, 32, 2);
  Song = FMUSIC_LoadSong(SongFile.c_str());
  FMUSIC_SetMasterVolume(Song, 100);
  FMUSIC_PlaySong(Song);

  // Read last, so that loading time does not eat into the wipe.
  StartTime = GetTickCount();
}

void ShutdownIntro() {
  FMUSIC_StopSong(Song);
  FMUSIC_FreeSong(Song);
  FSOUND_Close();
  Song = nullptr;

  for (const IntroSurface& entry : IntroSurfaces) {
    Gfx->ReleaseSurface(*entry.surface);
    *entry.surface = nullptr;
  }
  delete Gfx;
  Gfx = nullptr;

  delete[] SpanMinX;
  delete[] SpanMaxX;
  SpanMinX = nullptr;
  SpanMaxX = nullptr;

  ShowCursor(TRUE);
}
