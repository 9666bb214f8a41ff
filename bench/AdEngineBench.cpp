// What the ad engine's hot helpers cost: a trace call line that the session level filters out, and a
// converting read of a parsed server map beside a bare map lookup of the same key.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"

namespace {

using Qalvi::QADE::AdLogger;

void SuppressedTraceCallLine(benchmark::State& state) {
  const AdLogger::LogLevel saved = AdLogger::AdLogLevel();
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Warning);
  const std::string slot = "rewarded_home";
  for (auto _ : state) {
    AdLogger::Trace("QADEManagerRewardedAd", "ShowRewardedAd", slot, 42, 1.5);
  }
  AdLogger::SetAdLogLevel(saved);
}
BENCHMARK(SuppressedTraceCallLine);

constexpr const char* kServerMap = R"({"slotName":"home","loadTimeoutSeconds":12,"retry":true,"cpm":0.35})";

void CollectionUtilGetIntOfParsedMap(benchmark::State& state) {
  const auto map = Qalvi::QADE::AdJson::ReadObject(std::string_view(kServerMap));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Qalvi::QADE::Util::CollectionUtil::GetInt(*map, "loadTimeoutSeconds", 0));
  }
}
BENCHMARK(CollectionUtilGetIntOfParsedMap);

void BareMapLookup(benchmark::State& state) {
  const std::map<std::string, std::int64_t, std::less<>> map{{"slotName", 0}, {"loadTimeoutSeconds", 12}, {"retry", 1}, {"cpm", 0}};
  for (auto _ : state) {
    const auto found = map.find(std::string_view("loadTimeoutSeconds"));
    benchmark::DoNotOptimize(found == map.end() ? 0 : static_cast<std::int32_t>(found->second));
  }
}
BENCHMARK(BareMapLookup);

}  // namespace
