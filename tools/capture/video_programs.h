// The two demos as sources of video frames and sound, each run headless by its own runner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "display/VornGFX.h"

namespace capture {

class VideoProgram {
 public:
  virtual ~VideoProgram() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Video frame `frame`, drawn after frames 0 to frame - 1 in order.
  virtual const IDirectDrawSurface7& Render(std::int64_t frame) = 0;
  virtual bool HasSound() const = 0;
  // The next `frames` stereo frames of the program's sound, interleaved.
  virtual void MixSound(std::size_t frames, float* stereo) = 0;
};

// The intro's start-up in `dataFolder` (which becomes the working directory); frame n sees
// the clock at StartTime + FrameClock(n, fps) throughout. Its sound is its song, mixed
// off-line from StartTime on at the volume the intro sets. Throws std::runtime_error.
std::unique_ptr<VideoProgram> StartIntroVideo(const std::string& dataFolder, int fps);

// The metaball program: frame n is animation step n. No sound.
std::unique_ptr<VideoProgram> StartBlobsVideo();

}  // namespace capture
