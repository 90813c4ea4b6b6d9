// capture blobs: one RenderFrame of the metaball program per listed FrameCount.
#include <climits>

#include "quovablobs/headless/blob_frames.h"
#include "tools/capture/capture.h"
#include "tools/capture/subcommands.h"

namespace capture {

int CaptureBlobs(const std::vector<std::string>& arguments) {
  Arguments read;
  std::string problem = ReadArguments(arguments, {{"--frames", {INT_MAX, "the last frame"}}}, {}, &read);
  if (!problem.empty()) return UsageError(problem);

  quovablobs::BlobFrames blobs;
  return RunCaptures("blobs", read,
                     [&](std::int64_t frame) { return CopyFrame(blobs.Render(std::int32_t(frame))); });
}

}  // namespace capture
