// The display class's three accessors are part of each demo's interface: compiled into
// the program and exported from it, though nothing calls them. Include this header in the
// one file that holds a program's WinMain.
#pragma once

#include "display/VornGFX.h"

[[gnu::used]] inline std::uint32_t (VornGFX::*const ExportedAccessors[])() = {
    &VornGFX::GetScreenX, &VornGFX::GetScreenY, &VornGFX::GetBpp};
