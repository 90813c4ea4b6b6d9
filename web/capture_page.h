// Capture mode of a browser page: the frames a list names, as hash lines in the page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "display/VornGFX.h"

namespace web {

// Renders each number of `list` in order and writes "<number> <hash>" lines (the capture
// tool's hash) into the page's capture element, then marks it done. A list that does not
// parse, or a number above `last`, is reported there instead. Returns the exit status.
int WriteCaptures(const std::string& list, std::int64_t last,
                  const std::function<const IDirectDrawSurface7&(std::int64_t number)>& render);

}  // namespace web
