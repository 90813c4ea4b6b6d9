// The floor every frame is measured against: copying one 800 x 600 frame of 32-bit pixels.
// Beside it, what writing a frame costs alone: cleared by memset, which may skip reading
// the memory it overwrites, and written with the vector stores that the phases' loops use,
// each pixel a value of its own; and that write at the screen sizes frames are presented at.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "bench/write_pixels.h"
#include "bench/write_pixels_avx2.h"
#include "display/instruction_sets.h"

namespace {

constexpr std::size_t FramePixels = 800 * 600;

// Frame memory aligned as the display's surfaces are, on 64 bytes: a vector's 16-byte
// alignment splits every other 32-byte store across two cache lines.
struct AlignedFrame {
  explicit AlignedFrame(std::size_t pixelCount = FramePixels)
      : count(pixelCount),
        bytes(pixelCount * sizeof(std::uint32_t)),
        pixels(static_cast<std::uint32_t*>(::operator new[](bytes, std::align_val_t(64)))) {
    std::memset(pixels, 0, bytes);
  }
  ~AlignedFrame() { ::operator delete[](pixels, std::align_val_t(64)); }
  AlignedFrame(const AlignedFrame&) = delete;
  AlignedFrame& operator=(const AlignedFrame&) = delete;

  std::size_t count;
  std::size_t bytes;
  std::uint32_t* pixels;
};

void MemcpyFrame(benchmark::State& state) {
  std::vector<std::uint32_t> from(FramePixels, 0x00123456u);
  std::vector<std::uint32_t> to(FramePixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemcpyFrame)->Name("floor/memcpy_frame");

void MemsetFrame(benchmark::State& state) {
  const AlignedFrame to;
  int value = 0;
  for (auto _ : state) {
    std::memset(to.pixels, ++value & 0xFF, to.bytes);
    benchmark::DoNotOptimize(to.pixels);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemsetFrame)->Name("floor/memset_frame");

// In the widest form this processor runs, as the pixel libraries' loops are.
void WriteWidest(std::uint32_t* to, int count, std::uint32_t first) {
  if constexpr (display::HasAvx2Files) {
    if (display::RunsAvx2()) return WritePixelsAvx2(to, count, first);
  }
  WritePixels(to, count, first);
}

void WriteFrame(benchmark::State& state, int width, int height) {
  const AlignedFrame to(std::size_t(width) * std::size_t(height));
  std::uint32_t first = 0;
  for (auto _ : state) {
    WriteWidest(to.pixels, int(to.count), ++first);
    benchmark::DoNotOptimize(to.pixels);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(WriteFrame, frame, 800, 600)->Name("floor/write_frame");
BENCHMARK_CAPTURE(WriteFrame, 1080p, 1920, 1080)->Name("floor/write/1920x1080");
BENCHMARK_CAPTURE(WriteFrame, 2160p, 3840, 2160)->Name("floor/write/3840x2160");

}  // namespace
