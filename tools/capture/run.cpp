// Rendering the listed frames into hash lines, PNG files and a sheet.
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "display/frame_hash.h"
#include "platform/files/pending_file.h"
#include "tools/capture/capture.h"

namespace capture {

namespace {

// The surface borrows the pixels of `image` without copying them, so it is good only while the
// image lives and keeps its buffer. Both sides must fit in 16 bits. The pitch counts bytes, not
// pixels: a row of 640 takes 2560.
std::uint64_t HashOf(Image& image) {
  IDirectDrawSurface7 surface;
  surface.width = std::uint16_t(image.width);
  surface.height = std::uint16_t(image.height);
  surface.pitch = image.width * 4;
  surface.bits = reinterpret_cast<std::uint8_t*>(image.pixels.data());
  return display::FrameHash(surface);
}

// Zeros pad the number to six digits, so names sort in frame order up to 999999: "blobs" and 100
// give "blobs-000100.png". The prefix must be short enough for the whole name to fit in 63
// characters.
std::string PngName(const std::string& prefix, std::int64_t number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-%06" PRId64 ".png", prefix.c_str(), number);
  return name;
}

int Failure(const std::string& message) {
  std::fprintf(stderr, "quova-capture: %s\n", message.c_str());
  return 1;
}

}  // namespace

int RunCaptures(const std::string& prefix, const Arguments& arguments,
                const std::function<Image(std::int64_t number)>& render) {
  // Checked before the first render, so a bad sheet path costs no work and prints no hash lines.
  // The resolved target serves only this check; WritePng later gets the path as it was given.
  if (!arguments.sheetFile.empty()) {
    std::string target;
    const std::string problem = files::ResolveOutput(arguments.sheetFile, &target);
    if (!problem.empty()) return UsageError("--sheet " + problem);
  }
  if (!arguments.pngDirectory.empty()) {
    std::error_code error;
    std::filesystem::create_directories(arguments.pngDirectory, error);
    if (error) return Failure("cannot make the folder " + arguments.pngDirectory + ": " + error.message());
  }
  // The sheet needs the full count now, because its first Add sizes the whole grid from it.
  Sheet sheet(arguments.numbers.size());
  for (std::int64_t number : arguments.numbers) {
    Image image = render(number);
    std::printf("%" PRId64 " %016" PRIx64 "\n", number, HashOf(image));
    // A standard output that takes nothing ends the run; main says so when it closes it.
    if (std::fflush(stdout) != 0) return 1;
    // A number listed twice gives the same name twice, and the later file replaces the earlier.
    if (!arguments.pngDirectory.empty()) {
      std::string problem = WritePng(arguments.pngDirectory + "/" + PngName(prefix, number), image);
      if (!problem.empty()) return Failure(problem);
    }
    if (!arguments.sheetFile.empty()) sheet.Add(number, image);
  }
  if (!arguments.sheetFile.empty()) {
    std::string problem = WritePng(arguments.sheetFile, sheet.image());
    if (!problem.empty()) return Failure(problem);
  }
  return 0;
}

}  // namespace capture
