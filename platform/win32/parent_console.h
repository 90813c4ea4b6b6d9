// Standard output and standard error for a program started from a console. On Windows a GUI
// program (one that opens no console window of its own when started from Explorer) gets no
// standard streams from the console it was started in, unless they are redirected.
#pragma once

namespace win32 {

// Writes standard output and standard error to the console the program was started from
// when they lead nowhere; streams that lead to a file or a pipe stay as they are. Call
// before anything is written.
void UseParentConsole();

}  // namespace win32
