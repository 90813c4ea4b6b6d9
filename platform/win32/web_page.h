// What each browser page adds to its program, beside WinMain: the page's capture mode.
#pragma once

#include <string>

// Renders the frames that `list` names (numbers and ranges, as the capture tool takes
// them) headless on the settable clock and writes "<number> <hash>" lines into the page.
// Returns the exit status.
int CapturePage(const std::string& list);
