// capture: renders chosen frames of a demo headless and prints one hash line per frame.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/capture/capture.h"
#include "tools/capture/subcommands.h"

namespace {

const capture::Subcommand subcommands[] = {
    {"intro", "capture intro [--data DIR] (--ticks LIST | --ms LIST) [--png DIR] [--sheet FILE]",
     capture::CaptureIntro},
    {"blobs", "capture blobs --frames LIST [--png DIR] [--sheet FILE]", capture::CaptureBlobs},
    {"video",
     "capture video intro [--data DIR] [--fps N] [--seconds S] [--lossless] [--size WxH] OUT\n"
     "  capture video blobs [--fps N] [--seconds S] [--lossless] [--size WxH] OUT",
     capture::CaptureVideo},
};

int Usage() {
  std::fprintf(stderr, "usage:\n");
  for (const auto& subcommand : subcommands) std::fprintf(stderr, "  %s\n", subcommand.usage);
  std::fprintf(stderr, "LIST: numbers and inclusive ranges, comma-separated, e.g. 0,200,750..760\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string name = argv[1];
  for (const auto& subcommand : subcommands) {
    if (name == subcommand.name) return subcommand.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "capture: no subcommand \"%s\"\n", name.c_str());
  return Usage();
}
