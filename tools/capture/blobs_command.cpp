// capture blobs: one RenderFrame of the metaball program per listed FrameCount.
#include <climits>

#include "quovablobs/headless/blob_frames.h"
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

  quovablobs::BlobFrames blobs;
  return RunCaptures("blobs", read,
                     [&](std::int64_t frame) { return CopyFrame(blobs.Render(std::int32_t(frame))); });
}

}  // namespace capture
