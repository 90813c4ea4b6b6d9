// The display's SDL side: shows the back buffer in the program's window, scaled to the
// window's size as the settings say, and switches between full screen and a window.
#pragma once

#include <optional>

#include "display/VornGFX.h"
#include "display/frame_drawing.h"
#include "display/frame_pacing.h"
#include "display/settings.h"

struct SDL_Window;
struct SDL_Renderer;

struct VornGFX::Presenter {
  // Takes the window that the program created last; stops the program with a message
  // when there is none or when it cannot be set up for presenting.
  Presenter(int width, int height, bool fullScreen);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  void Present(const IDirectDrawSurface7& frame);

  // Full screen: a borderless window covering the monitor, its video mode untouched.
  // Window: the frame's size, centred, with a border, resizable.
  void ShowFullScreen();
  void ShowWindowed();
  // Paces the presents to the display's rate when vertical sync is wanted and the
  // renderer does not wait for it itself.
  void StartPacing();

  display::Settings settings;
  SDL_Window* window = nullptr;  // the program's, not ours to destroy
  SDL_Renderer* renderer = nullptr;
  display::FrameDrawing* drawing = nullptr;  // owned; made by the constructor
  int frameWidth = 0;
  int frameHeight = 0;
  bool fullScreen = false;
  std::optional<display::FramePacing> pacing;  // when presents are paced here
};
