// quovaintro.html?capture=TICKS: the intro's ticks as `capture intro --ticks` renders them.
#include "platform/win32/web_page.h"
#include "tools/capture/intro_frames.h"
#include "web/capture_page.h"

int CapturePage(const std::string& list) {
  capture::IntroFrames intro("/");  // the page's files hold the intro's data at the root
  return web::WriteCaptures(
      list, capture::IntroFrames::LastTick,
      [&](std::int64_t tick) -> const IDirectDrawSurface7& { return intro.Render(std::uint32_t(tick)); });
}
