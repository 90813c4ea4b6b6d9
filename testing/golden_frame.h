// Frames checked against reviewed goldens. A failure leaves the frames in the test output
// folder (<build>/test-output) for a person to look at, and says where.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/frame_image.h"
#include "display/surface.h"

namespace test {

// <build>/test-output/<name>; the folder exists.
std::string OutputPath(const std::string& name);

// An 8-bit RGB PNG without alpha (what this tree writes); nothing for a file that cannot be
// read or is of another kind.
std::optional<display::FrameImage> ReadPng(const std::string& path);

// Writes an 8-bit RGB PNG, as the capture tool does; false when it cannot.
bool WritePng(const std::string& path, const display::FrameImage& image);

// Empty when the frame equals the golden PNG, pixel for pixel. Otherwise writes
// <name>-actual.png and <name>-expected.png and returns a message naming the first differing
// pixel (or the sizes, or the unreadable golden) and the files.
std::string CompareWithGoldenImage(const IDirectDrawSurface7& frame, const std::string& goldenPath,
                                   const std::string& name);

// Empty when the frame's hash (display::FrameHash) is `golden`. Otherwise writes <name>.png
// and returns a message with both hashes and the file.
std::string CompareWithGoldenHash(const IDirectDrawSurface7& frame, std::uint64_t golden,
                                  const std::string& name);

}  // namespace test
