// The entry point: the Win32-style layer's main() calls this WinMain. The display class's
// accessors are part of the program's interface: compiled in and exported here, though
// nothing calls them.
#include "display/VornGFX.h"
#include "quovablobs/blobs.h"

[[gnu::used]] std::uint32_t (VornGFX::*const ExportedAccessors[])() = {
    &VornGFX::GetScreenX, &VornGFX::GetScreenY, &VornGFX::GetBpp};

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
  return quovablobs::WinMain(instance, previousInstance, commandLine, showCommand);
}
