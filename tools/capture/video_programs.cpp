/*
 * Puts the two demos' headless runners behind one interface, so that a caller can pull pictures
 * and sound without knowing which demo runs. A picture is asked for by frame number: the intro
 * turns it into a clock reading, while the blobs take it as the animation step itself. Sound comes
 * from the intro alone, read in sequence from its own mixer.
 */
#include "tools/capture/video_programs.h"

#include "platform/music/offline_mix.h"
#include "quovablobs/blobs.h"
#include "quovablobs/headless/blob_frames.h"
#include "quovaintro/headless/intro_frames.h"
#include "quovaintro/shell/program_state.h"
#include "tools/capture/video_options.h"
#include "tools/capture/video_sound.h"

namespace capture {

namespace {

class IntroVideo : public VideoProgram {
 public:
  IntroVideo(const std::string& dataFolder, int fps)
      : intro_(dataFolder), fps_(fps), song_(Song, SoundRate) {}
  int Width() const override { return int(Gfx->GetScreenX()); }
  int Height() const override { return int(Gfx->GetScreenY()); }
  const IDirectDrawSurface7& Render(std::int64_t frame) override {
    // Computed from the frame number rather than summed, so rounding does not build up: at 60 fps
    // frame 1 reads 16 ms, and frame 60 exactly 1000 ms.
    return intro_.RenderAtClock(FrameClock(frame, fps_));
  }
  bool HasSound() const override { return Song != nullptr; }
  void MixSound(std::size_t frames, float* stereo) override { song_.Read(frames, stereo); }

 private:
  // Must stay declared before song_: members are built in this order, and the intro's start-up
  // loads the Song that song_ is built from.
  IntroFrames intro_;
  int fps_;
  music::OfflineMix song_;  // of the song that start-up loaded and set the volume of
};

class BlobsVideo : public VideoProgram {
 public:
  int Width() const override { return int(quovablobs::Gfx->GetScreenX()); }
  int Height() const override { return int(quovablobs::Gfx->GetScreenY()); }
  const IDirectDrawSurface7& Render(std::int64_t frame) override {
    return blobs_.Render(std::int32_t(frame));
  }
  bool HasSound() const override { return false; }
  void MixSound(std::size_t, float*) override {}

 private:
  quovablobs::BlobFrames blobs_;
};

}  // namespace

std::unique_ptr<VideoProgram> StartIntroVideo(const std::string& dataFolder, int fps) {
  return std::make_unique<IntroVideo>(dataFolder, fps);
}

std::unique_ptr<VideoProgram> StartBlobsVideo() { return std::make_unique<BlobsVideo>(); }

}  // namespace capture
