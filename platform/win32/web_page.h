// What each browser page adds to its program, beside WinMain: its capture and benchmark modes.
#pragma once

#include <string>

// Renders the frames that `list` names (numbers and ranges, as the capture tool takes
// them) headless on the settable clock and writes "<number> <hash>" lines into the page.
// Returns the exit status.
int CapturePage(const std::string& list);

// Times the page's frames against copying one 800 x 600 frame and writes "<name> <microseconds>"
// lines into the page, as the benchmark suite names them. Returns the exit status.
int BenchPage();
