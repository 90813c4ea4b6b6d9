// One whole frame of the metaball program on the headless display: clear, field, unlock,
// the scaled copy and the flip to the (empty) observer.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "quovablobs/headless/blob_frames.h"

namespace {

void BlobsFrame(benchmark::State& state) {
  quovablobs::BlobFrames blobs;
  std::int32_t frame = 0;
  for (auto _ : state) {
    const IDirectDrawSurface7& flipped = blobs.Render(frame++);
    benchmark::DoNotOptimize(flipped.bits);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BlobsFrame)->Name("blobs/frame");

}  // namespace
