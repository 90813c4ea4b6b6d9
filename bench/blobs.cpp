// One whole frame of the metaball program on the headless display: clear, field, unlock,
// the scaled copy and the flip to the (empty) observer.
#include "quovablobs/blobs.h"

#include <benchmark/benchmark.h>

#include "display/headless.h"
#include "platform/win32/headless.h"

namespace quovablobs {
namespace {

void BlobsFrame(benchmark::State& state) {
  display::EnableHeadless(nullptr);
  win32::EnableHeadless();
  InitBlobs();
  RunState = 1;
  FrameCount = 0;
  for (auto _ : state) {
    RenderFrame();
    benchmark::DoNotOptimize(Gfx->BackBuffer->bits);
    benchmark::ClobberMemory();
  }
  ShutdownBlobs();
}
BENCHMARK(BlobsFrame)->Name("blobs/frame");

}  // namespace
}  // namespace quovablobs
