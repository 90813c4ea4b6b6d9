// Which SDL renderer presents the frames: the cheapest that works. A renderer on real
// graphics hardware when there is one (a render node exists and its OpenGL is no software
// rasteriser); else SDL's software renderer, which scales into
// the window's own surface and shows it (an OpenGL renderer on a software rasteriser
// costs several times as much for the same picture); else whatever SDL offers.
#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace display {

// Null when no renderer at all can draw into the window. `vsync` asks for presents that
// wait for the display's refresh; the renderer's own flags tell whether it does.
SDL_Renderer* CreateCheapestRenderer(SDL_Window* window, bool vsync);

// The name of an OpenGL implementation that rasterises in software (Mesa's llvmpipe,
// softpipe, swrast), as glGetString(GL_RENDERER) gives it.
bool IsSoftwareRasteriser(const char* glRenderer);

}  // namespace display
