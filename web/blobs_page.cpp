// quovablobs.html?capture=FRAMES: the metaball frames as `capture blobs --frames` renders
// them; quovablobs.html?bench: their time.
#include <climits>
#include <memory>

#include "platform/win32/web_page.h"
#include "quovablobs/headless/blob_frames.h"
#include "web/bench_page.h"
#include "web/capture_page.h"

int CapturePage(const std::string& list) {
  quovablobs::BlobFrames blobs;
  return web::WriteCaptures(list, INT_MAX, [&](std::int64_t frame) -> const IDirectDrawSurface7& {
    return blobs.Render(std::int32_t(frame));
  });
}

int BenchPage() {
  std::unique_ptr<quovablobs::BlobFrames> blobs;
  std::int32_t frame = 0;  // each iteration the next frame, as in the benchmark suite
  return web::WriteBenchmarks({{"blobs/frame", [&] { blobs = std::make_unique<quovablobs::BlobFrames>(); },
                                [&] { blobs->Render(frame++); }}});
}
