// Loaded with LD_PRELOAD into a program that presents through SDL: after each
// SDL_RenderPresent it appends the time (CLOCK_MONOTONIC, nanoseconds, 8 bytes little-endian)
// to the file PRESENT_LOG names. One write per present, so that the log survives a kill.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);

int LogFile() {
  static const int file = [] {
    const char* path = std::getenv("PRESENT_LOG");
    return path != nullptr ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return file;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  next(renderer);
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::int64_t nanoseconds = std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  if (LogFile() >= 0) [[maybe_unused]]
    const auto written = write(LogFile(), &nanoseconds, sizeof nanoseconds);
}
