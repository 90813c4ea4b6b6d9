// capture blobs: one RenderFrame of the metaball program per listed FrameCount.
#include <climits>

#include "display/headless.h"
#include "platform/win32/headless.h"
#include "quovablobs/blobs.h"
#include "tools/capture/capture.h"
#include "tools/capture/subcommands.h"

namespace capture {

int CaptureBlobs(const std::vector<std::string>& arguments) {
  Arguments read;
  std::string problem = ReadArguments(arguments, {"--frames"}, {}, &read);
  if (!problem.empty()) return UsageError(problem);
  for (std::int64_t frame : read.numbers) {
    if (frame > INT_MAX)
      return UsageError("--frames: " + std::to_string(frame) + " is past the last frame, " +
                        std::to_string(INT_MAX));
  }

  Image flipped;
  display::EnableHeadless([&](const IDirectDrawSurface7& frame) { flipped = CopyFrame(frame); });
  win32::EnableHeadless();
  quovablobs::InitBlobs();
  quovablobs::RunState = 1;
  int status = RunCaptures("blobs", read, [&](std::int64_t frame) {
    quovablobs::FrameCount = std::int32_t(frame);
    quovablobs::RenderFrame();
    return flipped;
  });
  quovablobs::ShutdownBlobs();
  return status;
}

}  // namespace capture
