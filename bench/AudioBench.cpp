#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <iterator>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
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

// One device buffer (1024 frames, as the desktop's output asks for) of 16 overlapping effects: the
// shipped clips' rate against the device's, so every voice interpolates. Each clip lasts exactly the
// buffer, so every pass starts all 16 afresh.
void BM_MixSixteenVoices(benchmark::State& state) {
  constexpr int kDeviceRate = 44100;
  constexpr std::size_t kFrames = 1024;
  auto clip = std::make_shared<stavo::AudioClip>();
  clip->sampleRate = kDeviceRate / 2;
  for (std::size_t i = 0; i < kFrames / 2; ++i) clip->samples.push_back(static_cast<std::int16_t>((i * 97) % 8000));
  stavo::AudioMixer mixer(kDeviceRate);
  std::vector<std::int16_t> buffer(kFrames * 2);
  for (auto _ : state) {
    for (int voice = 0; voice < 16; ++voice) mixer.Start(clip, 0.5f, 1.0f);
    mixer.Mix(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames));
}
BENCHMARK(BM_MixSixteenVoices);

}  // namespace
