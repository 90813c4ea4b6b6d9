// quovablobs.html?capture=FRAMES: the metaball frames as `capture blobs --frames` renders
// them; quovablobs.html?bench: their time.
#include <climits>

#include "display/headless.h"
#include "platform/win32/headless.h"
#include "platform/win32/web_page.h"
#include "quovablobs/blobs.h"
#include "web/bench_page.h"
#include "web/capture_page.h"

namespace {

const IDirectDrawSurface7* flipped = nullptr;  // the frame Flip handed over last

// The program's start-up with every layer headless.
void StartHeadless() {
  display::EnableHeadless([](const IDirectDrawSurface7& frame) { flipped = &frame; });
  win32::EnableHeadless();
  quovablobs::InitBlobs();
  quovablobs::RunState = 1;
}

}  // namespace

int CapturePage(const std::string& list) {
  StartHeadless();
  int status = web::WriteCaptures(list, INT_MAX, [](std::int64_t frame) -> const IDirectDrawSurface7& {
    quovablobs::FrameCount = std::int32_t(frame);
    quovablobs::RenderFrame();
    return *flipped;
  });
  quovablobs::ShutdownBlobs();
  return status;
}

int BenchPage() {
  StartHeadless();
  int status = web::WriteBenchmarks({{"blobs/frame", [] {}, [] { quovablobs::RenderFrame(); }}});
  quovablobs::ShutdownBlobs();
  return status;
}
