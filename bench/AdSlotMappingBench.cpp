// What mapping a selectAds answer costs: 20 slots of 10 line items with 3 contents each, read with the
// ad engine's JSON reader and mapped to the engine-side slot table, beside parsing the same text with
// nlohmann_json alone. `ratio` is the mapping's time (reading and mapping) over the bare parser's.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/StavoQade/AdSlotConfigurationMapper.h"

namespace {

using Qalvi::QADE::AdEntityMapper;
using Qalvi::QADE::AdSlotTable;
using Qalvi::QADE::SelectAdsResponse;

// These counts both build the answer and check the mapped table, so changing one keeps the two in
// step. Together they make 20 * 10 * 3 = 600 contents.
constexpr int kSlots = 20;
constexpr int kLineItems = 10;
constexpr int kContents = 3;

// The base 9000000000 does not fit a 32-bit int, so the literal and the sum are 64-bit and the ids
// exercise large numbers in the reader.
std::string Content(int index) {
  return R"({"id":)" + std::to_string(9000000000 + index) +
         R"(,"subtype":"main","payloadType":"html","payload":"<div class=\"ad\">offer )" + std::to_string(index) +
         R"(</div>","payloadBaseUrl":"https://cdn.example/","bitrate":800,"text":"Offer","subtext":"Sub",)"
         R"("videoProgressType":"timer","class":"content","vendorIntegrationCode":"vic","opacity":90,)"
         R"("height":250,"width":300,"sizeType":"fixed"})";
}

std::string LineItem(int slot, int item) {
  std::string contents;
  for (int content = 0; content < kContents; ++content) {
    // Numbers the contents through the whole answer: slot 19, item 9, content 2 gives (19 * 10 +
    // 9) * 3 + 2 = 599, so no two contents share an id.
    contents += (content == 0 ? "" : ",") + Content((slot * kLineItems + item) * kContents + content);
  }
  // Line item ids stay distinct while a slot has at most 100 items: slot 3, item 7 becomes 307.
  // The creative's id is the item number alone and repeats from slot to slot.
  return R"({"id":)" + std::to_string(slot * 100 + item) + R"(,"impressionId":"imp-)" + std::to_string(slot) + "-" +
         std::to_string(item) +
         R"(","impressionCap":100,"eventCap":10,"eventDailyCap":5,"priority":3,"cpm":1.75,)"
         R"("3pTargeting":{"geo":{"country":"DE","tier":"1"}},"1pTargeting":{"seg":{"vip":"true"}},)"
         R"("creatives":[{"id":)" +
         std::to_string(item) +
         R"(,"type":"rich","redirect":"https://r.example/c","duration":15,"providerId":"prov","incentivized":false,)"
         R"("trackingURLs":["https://t.example/1","https://t.example/2"],"contents":[)" +
         contents + R"(],"adSlotOverrides":{"rotationIntervals":[{"value":45}],"providerTimeout":[{"value":4}]}}]})";
}

std::string SelectAdsAnswer() {
  std::string slots;
  for (int slot = 0; slot < kSlots; ++slot) {
    std::string items;
    for (int item = 0; item < kLineItems; ++item) items += (item == 0 ? "" : ",") + LineItem(slot, item);
    // The std::string around the literal is needed: the conditional yields a plain character
    // pointer, and two pointers cannot be joined with +.
    slots += (slot == 0 ? "" : ",") + std::string(R"({"name":"slot_)") + std::to_string(slot) +
             R"(","type":"interstitial","rotationInterval":30,"providerTimeout":[{"value":7}],"toastDuration":3,)"
             R"("w2eLocalizationMaps":[{"congratsMsg":"Well done"}],"lineItems":[)" +
             items + "]}";
  }
  return R"({"adSlots":[)" + slots + R"(],"errors":[{"adSlotName":"slot_0","description":"partial"}],)"
         R"("clientStorage":{"set":{},"incrBy":{}}})";
}

std::shared_ptr<AdSlotTable> Map(const std::string& answer) {
  // The view points into the caller's text, which must stay alive during the call. The text is
  // read afresh each time, so timing this function includes the parsing.
  return AdEntityMapper::From<AdSlotTable>(SelectAdsResponse{std::string("req-1"), Qalvi::QADE::AdJson::ReadObject(std::string_view(answer))});
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SelectAdsAnswerMapping(benchmark::State& state) {
  const std::string answer = SelectAdsAnswer();
  // Maps once before the timing, so that a mapping that loses parts stops the benchmark instead of
  // giving a meaninglessly fast figure. The null and size tests come first because the later ones
  // dereference the table and its first entry. Only the first slot and its first line item are
  // looked into.
  const std::shared_ptr<AdSlotTable> table = Map(answer);
  if (!table || table->Size() != kSlots || table->begin()->second->Ads.size() != kLineItems ||
      table->begin()->second->Ads.front()->AdContents.size() != kContents) {
    throw std::runtime_error("the answer did not map to its slots, line items and contents");
  }

  double ours = 0;
  double bare = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The mapped table is a temporary that ends with this statement, before the clock is read
    // again, so releasing it counts in the time. The same holds for the parsed document below.
    benchmark::DoNotOptimize(Map(answer));
    ours += Seconds(start);
    const auto bareStart = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(nlohmann::ordered_json::parse(answer));
    bare += Seconds(bareStart);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(iterations * static_cast<double>(answer.size())));
  // The totals are in seconds: 0.02 s over 100 iterations shows as 200 microseconds. The ratio
  // divides the totals directly, since the iteration count would cancel out.
  state.counters["nlohmann_us"] = benchmark::Counter(1e6 * bare / iterations);
  state.counters["mapping_us"] = benchmark::Counter(1e6 * ours / iterations);
  state.counters["ratio"] = benchmark::Counter(ours / bare);
  state.counters["ratio_goal"] = benchmark::Counter(1.0);
}
BENCHMARK(SelectAdsAnswerMapping);

}  // namespace
