// What every subcommand of `capture` shares: the command line, the frame image, the
// printed hash lines, PNG files and the contact sheet. A subcommand only sets up its
// program headless and renders one listed number at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "display/frame_image.h"

namespace capture {

using Image = display::FrameImage;
using display::CopyFrame;

// The largest number a list may hold, and how messages name it ("the last frame").
struct NumberLimit {
  std::int64_t last;
  const char* lastIs;
};

// Numbers and inclusive ranges, comma-separated: "0,200,750..760", in the order given,
// none past `limit`. Returns an empty string, or a message saying what is wrong with
// `text`; a list that is refused is never built.
std::string ParseNumberList(const std::string& text, const NumberLimit& limit,
                            std::vector<std::int64_t>* numbers);

// An option that takes a list, and the list's limit.
struct ListOption {
  std::string name;  // "--frames"
  NumberLimit limit;
};

struct Arguments {
  std::string listOption;  // which of the list options was given
  std::vector<std::int64_t> numbers;
  std::string pngDirectory;                  // empty: no PNG files
  std::string sheetFile;                     // empty: no sheet
  std::map<std::string, std::string> extra;  // the subcommand's own options, by name
};

// Reads "<listOption> LIST [--png DIR] [--sheet FILE]", with exactly one of
// `listOptions`, and any of `extraOptions`, each followed by its value. Returns an empty
// string or what is wrong.
std::string ReadArguments(const std::vector<std::string>& arguments,
                          const std::vector<ListOption>& listOptions,
                          const std::vector<std::string>& extraOptions, Arguments* read);

// Renders every listed number in order, prints "<number> <hash>" for each, and writes
// "<prefix>-NNNNNN.png" files and the sheet as asked. Returns the exit status.
int RunCaptures(const std::string& prefix, const Arguments& arguments,
                const std::function<Image(std::int64_t number)>& render);

// 8-bit RGB PNG; returns an empty string or what went wrong.
std::string WritePng(const std::string& path, const Image& image);

// Frames as a grid of half-size thumbnails in rows of five, each labelled with its number.
// Every frame is scaled into its place as it is added, so a sheet of thousands of frames
// holds only itself.
class Sheet {
 public:
  explicit Sheet(std::size_t frameCount);  // the number of frames that will be added
  void Add(std::int64_t number, const Image& frame);
  const Image& image() const { return image_; }

 private:
  int count_;
  int added_ = 0;
  int columns_ = 1;
  int thumbWidth_ = 1;
  int thumbHeight_ = 1;
  Image image_;
};

// Prints "quova-capture: <message>" on standard error and returns exit status 2.
int UsageError(const std::string& message);

}  // namespace capture
