// The program's own icon, carried in the program as a Windows program carries one among its
// resources: a PNG picture the layer gives every window whose class asks for
// IDI_APPLICATION. Each program that links the layer's main defines ThisProgramIcon, made
// from install/icons by quova_program_icon (platform/win32/CMakeLists.txt).
#pragma once

#include <cstddef>

namespace win32 {

struct ProgramIcon {
  const unsigned char* png = nullptr;  // none: the window system's own icon
  std::size_t size = 0;
};

extern const ProgramIcon ThisProgramIcon;

}  // namespace win32
