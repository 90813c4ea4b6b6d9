// The program's icon on an SDL window, decoded from its PNG picture.
#pragma once

#include "platform/win32/program_icon.h"

struct SDL_Window;

namespace win32 {

// A program without an icon, or one that does not decode, leaves the window system's own.
void SetWindowIcon(SDL_Window* window, const ProgramIcon& icon);

}  // namespace win32
