// The subcommands of `capture`, each in a file of its own; main.cpp lists them.
#pragma once

#include <string>
#include <vector>

namespace capture {

struct Subcommand {
  const char* name;
  int (*run)(const std::vector<std::string>& arguments);
};

int CaptureBlobs(const std::vector<std::string>& arguments);
int CaptureIntro(const std::vector<std::string>& arguments);
int CaptureVideo(const std::vector<std::string>& arguments);

}  // namespace capture
