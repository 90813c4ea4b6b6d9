#include "web/capture_page.h"

#include <emscripten.h>

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "display/frame_hash.h"
#include "tools/capture/capture.h"

namespace web {

namespace {

// Lines are handed to the page in batches, and the page gets a turn between them, so
// that a long list shows its progress.
constexpr std::size_t FramesPerBatch = 100;

void Finish(const std::string& problem) {
  EM_ASM({ Module.page.captureDone(UTF8ToString($0)); }, problem.c_str());
}

}  // namespace

int WriteCaptures(const std::string& list, std::int64_t last,
                  const std::function<const IDirectDrawSurface7&(std::int64_t number)>& render) {
  std::vector<std::int64_t> numbers;
  const std::string problem = capture::ParseNumberList(list, {last, "the last frame"}, &numbers);
  if (!problem.empty()) {
    Finish("capture: " + problem);
    return 2;
  }
  std::string lines;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%" PRId64 " %016" PRIx64 "\n", numbers[i],
                  display::FrameHash(render(numbers[i])));
    lines += line;
    if ((i + 1) % FramesPerBatch == 0 || i + 1 == numbers.size()) {
      EM_ASM({ Module.page.captureLines(UTF8ToString($0)); }, lines.c_str());
      lines.clear();
      emscripten_sleep(0);
    }
  }
  Finish("");
  return 0;
}

}  // namespace web
