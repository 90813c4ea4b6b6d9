// The intro's thirteen surfaces, created by start-up in this order and released by shutdown.
#pragma once

#include "display/VornGFX.h"

extern IDirectDrawSurface7* Glim2Surf;     // 400 x 300, "glim2.jpg"
extern IDirectDrawSurface7* Glim3Surf;     // 400 x 300, "glim3.jpg"
extern IDirectDrawSurface7* Glim1Surf;     // 400 x 300, "glim1.jpg"
extern IDirectDrawSurface7* PulseSurf;     // 400 x 300, the cross-fade
extern IDirectDrawSurface7* WobbleSurf;    // 300 x 300, the wobble; never cleared
extern IDirectDrawSurface7* ScrollerSurf;  // 400 x 600, "scroller.jpg"
extern IDirectDrawSurface7* StripSurf;     // 400 x 1200, black, the scroller picture, black
extern IDirectDrawSurface7* LineSurf;      // 640 x 480, the line fan
extern IDirectDrawSurface7* InviteSurf;    // 400 x 300, "invites.jpg"
extern IDirectDrawSurface7* WipeSurf;      // 400 x 300, the wipe
extern IDirectDrawSurface7* BlankSurf;     // 400 x 300, black
extern IDirectDrawSurface7* FadeSurf;      // 400 x 300, the fade
extern IDirectDrawSurface7* IrisSurf;      // 800 x 600, the wobble at screen size
