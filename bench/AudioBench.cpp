#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Audio/WavDecoder.h"
#include "Engine/Host/EngineConfig.h"

namespace {

// The longest shipped effect, decoded as the effect player does when it loads its clips.
void BM_DecodeWav(benchmark::State& state) {
  std::ifstream file(stavo::DefaultAssetRoot() / "Audio" / "GAMEOVER.wav", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  for (auto _ : state) benchmark::DoNotOptimize(stavo::DecodeWav(bytes, "GAMEOVER"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeWav);

}  // namespace
