// The display's SDL side: shows the back buffer in the program's window.
#pragma once

#include "display/VornGFX.h"
#include "display/settings.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

struct VornGFX::Presenter {
  // Takes the window that the program created last; stops the program with a message
  // when there is none or when it cannot be set up for presenting.
  Presenter(int width, int height, bool fullScreen);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  void Present(const IDirectDrawSurface7& frame);

  display::Settings settings;
  SDL_Window* window = nullptr;  // the program's, not ours to destroy
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool fullScreen = false;
};
