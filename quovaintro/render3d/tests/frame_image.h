// Frame checks for tests: the FNV-1a hash of a frame, and on a mismatch against a reviewed
// golden PNG, both images written side by side and the first differing pixel named.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FrameView {
  const std::uint8_t* bits;
  std::int32_t pitch;  // bytes
  int width, height;
};

// 64-bit FNV-1a over the pixels, top row first, each pixel as the four little-endian bytes
// of 0x00RRGGBB.
std::uint64_t FrameHash(const FrameView& frame);

// Writes an 8-bit RGB PNG.
void WritePng(const std::string& path, const FrameView& frame);

// Compares the frame with the golden PNG at goldenPath. Returns an empty string when they
// match; otherwise writes <outputStem>-actual.png and <outputStem>-expected.png and returns
// a message naming the first differing pixel (or the size mismatch, or the unreadable golden).
std::string CompareWithGolden(const FrameView& frame, const std::string& goldenPath, const std::string& outputStem);
