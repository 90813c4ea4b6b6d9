// The program's entry point is WinMain, called by the Win32-style layer's main(). The
// display class's accessors are part of the program's interface: compiled in and
// exported here, though nothing calls them.
#include "display/VornGFX.h"

[[gnu::used]] std::uint32_t (VornGFX::*const ExportedAccessors[])() = {
    &VornGFX::GetScreenX, &VornGFX::GetScreenY, &VornGFX::GetBpp};
