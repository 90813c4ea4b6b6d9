// The floor every frame is measured against: copying one 800 x 600 frame of 32-bit pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void MemcpyFrame(benchmark::State& state) {
  std::vector<std::uint32_t> from(800 * 600, 0x00123456u);
  std::vector<std::uint32_t> to(800 * 600);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemcpyFrame)->Name("floor/memcpy_frame");

}  // namespace
