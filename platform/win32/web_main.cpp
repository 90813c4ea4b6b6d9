// The browser's entry point. "?capture=LIST" renders frames headless for checking and
// "?bench" times them; otherwise the page waits for a click (which also takes it full
// screen and lets it sound), runs the program's WinMain until it ends, and offers to run
// it again.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/win32/headless.h"
#include "platform/win32/web_page.h"
#include "platform/win32/win32.h"

namespace {

// The page's query value of `name`, or null; the caller frees it.
EM_JS(char*, PageQuery, (const char* name), { return Module.page.query(UTF8ToString(name)); });

EM_ASYNC_JS(void, WaitForClick, (const char* invitation),
            { await Module.page.waitForClick(UTF8ToString(invitation)); });

EM_JS(void, ReportEnd, (int status), { Module.page.ended(status); });

}  // namespace

int main() {
  if (char* list = PageQuery("capture")) {
    std::string numbers = list;
    std::free(list);
    return CapturePage(numbers);
  }
  if (char* bench = PageQuery("bench")) {
    std::free(bench);
    return BenchPage();
  }
  char commandLine[] = "";
  for (const char* invitation = "click to start";; invitation = "played \u2014 click to restart") {
    WaitForClick(invitation);
    ReportEnd(WinMain(nullptr, nullptr, commandLine, SW_SHOWDEFAULT));
    win32::Reset();  // every window is gone: the next run starts as the first did
  }
}
