#include <cstdint>
#include <cstdlib>

#include "quovaintro/effects/blob_field.h"
#include "quovaintro/effects/line_clip.h"
#include "quovaintro/render3d/cube_scene.h"
#include "quovaintro/render3d/triangle_fill.h"
#include "quovaintro/shell/shell.h"
#include "quovaintro/shell/surfaces.h"
#include "quovaintro/state/intro_state.h"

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

FMUSIC_MODULE* Song = nullptr;

namespace {

std::string SongFileSetting() {
  const char* setting = std::getenv("QUOVAINTRO_SONG");
  return setting != nullptr && *setting != '\0' ? setting : "quova.mod";
}

// Every surface in creation order, so start-up and shutdown walk the same list.
IDirectDrawSurface7** const Surfaces[] = {&Glim2Surf,    &Glim3Surf, &Glim1Surf, &PulseSurf,  &WobbleSurf,
                                          &ScrollerSurf, &StripSurf, &LineSurf,  &InviteSurf, &WipeSurf,
                                          &BlankSurf,    &FadeSurf,  &IrisSurf};
struct SurfaceSize {
  std::uint16_t width, height;
};
constexpr SurfaceSize SurfaceSizes[] = {{400, 300}, {400, 300},  {400, 300}, {400, 300}, {300, 300},
                                        {400, 600}, {400, 1200}, {640, 480}, {400, 300}, {400, 300},
                                        {400, 300}, {400, 300},  {800, 600}};
static_assert(std::size(Surfaces) == std::size(SurfaceSizes));

}  // namespace

const std::string SongFile = SongFileSetting();

void InitIntro() {
  BuildBlobTable();
  Gfx = new VornGFX(800, 600, 32, 1, 2);

  for (std::size_t i = 0; i < std::size(Surfaces); ++i)
    Gfx->CreateSurface(SurfaceSizes[i].width, SurfaceSizes[i].height, Surfaces[i]);

  Gfx->LoadJPEG("scroller.jpg", ScrollerSurf);
  Gfx->LoadJPEG("glim2.jpg", Glim2Surf);
  Gfx->LoadJPEG("glim3.jpg", Glim3Surf);
  Gfx->LoadJPEG("glim1.jpg", Glim1Surf);
  Gfx->LoadJPEG("invites.jpg", InviteSurf);

  ShowCursor(FALSE);

  ClipMinX = 0;
  ClipMinY = 0;
  ClipMaxX = 800;
  ClipMaxY = 600;

  SpanMinX = new std::int32_t[ScreenRows];
  SpanMaxX = new std::int32_t[ScreenRows];

  BuildCubes();

  // The strip the scroller moves over: a screen of black, the picture, a screen of black.
  Gfx->ClearSurf(0, 0, 0, BlankSurf);
  Gfx->Blt(RECT{0, 0, 400, 300}, StripSurf, RECT{0, 0, 400, 300}, BlankSurf);
  Gfx->Blt(RECT{0, 900, 400, 1200}, StripSurf, RECT{0, 0, 400, 300}, BlankSurf);
  Gfx->Blt(RECT{0, 300, 400, 900}, StripSurf, RECT{0, 0, 400, 600}, ScrollerSurf);

  FSOUND_SetHWND(MainWnd);
  FSOUND_Init(44100, 32, 2);
  Song = FMUSIC_LoadSong(SongFile.c_str());
  FMUSIC_SetMasterVolume(Song, 100);
  FMUSIC_PlaySong(Song);

  StartTime = GetTickCount();
}

void ShutdownIntro() {
  FMUSIC_StopSong(Song);
  FMUSIC_FreeSong(Song);
  FSOUND_Close();
  Song = nullptr;

  for (IDirectDrawSurface7** surface : Surfaces) {
    Gfx->ReleaseSurface(*surface);
    *surface = nullptr;
  }
  delete Gfx;
  Gfx = nullptr;

  delete[] SpanMinX;
  delete[] SpanMaxX;
  SpanMinX = nullptr;
  SpanMaxX = nullptr;

  ShowCursor(TRUE);
}
