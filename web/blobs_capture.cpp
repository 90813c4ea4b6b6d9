// quovablobs.html?capture=FRAMES: the metaball frames as `capture blobs --frames` renders them.
#include <climits>

#include "display/headless.h"
#include "platform/win32/headless.h"
#include "platform/win32/web_page.h"
#include "quovablobs/blobs.h"
#include "web/capture_page.h"

int CapturePage(const std::string& list) {
  const IDirectDrawSurface7* flipped = nullptr;
  // Each flip stores only the surface's address, so RenderFrame must have flipped once before the
  // dereference below: the pointer starts null.
  display::EnableHeadless([&](const IDirectDrawSurface7& frame) { flipped = &frame; });
  win32::EnableHeadless();
  quovablobs::InitBlobs();
  quovablobs::RunState = 1;
  // The INT_MAX limit keeps the accepted numbers within the 32-bit frame counter they are cast to.
  int status = web::WriteCaptures(list, INT_MAX, [&](std::int64_t frame) -> const IDirectDrawSurface7& {
    quovablobs::FrameCount = std::int32_t(frame);
    quovablobs::RenderFrame();
    return *flipped;
  });
  quovablobs::ShutdownBlobs();
  return status;
}
