// What the sanitizer build of a program needs so that a clean run also reports clean,
// whether it is started by the tests or by hand. Does nothing in other builds.
#pragma once

namespace win32 {

// Keeps the graphics drivers that the window's renderer loaded in memory until the
// program ends. They keep a few allocations for good and are unloaded when the screen is
// closed; the leak report at exit can then no longer name them, and its suppressions
// (scripts/lsan-suppressions.txt, built into the program) could not match.
void KeepGraphicsDriversForLeakReport();

}  // namespace win32
