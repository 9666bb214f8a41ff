// The streaming JSON reader beside RapidJSON's SAX reader and nlohmann-json's parser, in one run on the
// same bytes of each document the system reads (JsonDocuments.h). The pull reader visits every value
// as a caller reading the whole document would: every key and string as its slice (its unescaped length
// taken), every number as a double. The SAX handler takes the same: each key's and string's length and
// each number. Both tally what they saw, and the tallies must agree. `ratio` is the pull reader's time
// over the SAX reader's (goal ≤ 1); `nlohmann_ratio` is over nlohmann-json building its document.

#include <benchmark/benchmark.h>
#include <rapidjson/reader.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "bench/JsonDocuments.h"

namespace {

using Plovix::Bench::JsonDocument;
using Qalvi::Core::JsonUtil::JsonReader;
using Qalvi::Core::JsonUtil::JsonToken;

// What a reader saw of a document; two readers of one document see the same.
struct Tally {
  std::int64_t values = 0;
  std::int64_t textLength = 0;  // of keys and strings; the documents' strings are ASCII
  std::int64_t numbers = 0;
  std::int64_t trues = 0;

  bool operator==(const Tally&) const = default;
};

void Visit(JsonReader& reader, Tally& tally) {
  ++tally.values;
  switch (reader.Peek()) {
    case JsonToken::Null: reader.ReadNull(); return;
    case JsonToken::True:
    case JsonToken::False: tally.trues += *reader.ReadBool() ? 1 : 0; return;
    case JsonToken::Text: tally.textLength += reader.ReadString()->Length(); return;
    case JsonToken::Number:
      benchmark::DoNotOptimize(*reader.ReadDouble());
      ++tally.numbers;
      return;
    case JsonToken::ObjectBegin: {
      const JsonReader::NestingScope nested(reader);
      reader.ReadObjectStart();
      while (const auto key = reader.ReadKey()) {
        tally.textLength += key->Length();
        Visit(reader, tally);
      }
      return;
    }
    case JsonToken::ArrayBegin: {
      const JsonReader::NestingScope nested(reader);
      reader.ReadArrayStart();
      if (reader.ReadArrayInitial()) {
        do Visit(reader, tally);
        while (reader.ReadArrayNext());
      }
      return;
    }
    default: throw std::runtime_error("not a value");
  }
}

Tally PullRead(const std::string& text) {
  JsonReader reader(text);
  Tally tally;
  Visit(reader, tally);
  return tally;
}

class SaxTally : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, SaxTally> {
 public:
  bool Null() { return Value(); }
  bool Bool(bool value) {
    tally.trues += value ? 1 : 0;
    return Value();
  }
  bool Int(int value) { return Number(value); }
  bool Uint(unsigned value) { return Number(value); }
  bool Int64(std::int64_t value) { return Number(static_cast<double>(value)); }
  bool Uint64(std::uint64_t value) { return Number(static_cast<double>(value)); }
  bool Double(double value) { return Number(value); }
  bool String(const char*, rapidjson::SizeType length, bool) {
    tally.textLength += length;
    return Value();
  }
  bool Key(const char*, rapidjson::SizeType length, bool) {
    tally.textLength += length;
    return true;
  }
  bool StartObject() { return Value(); }
  bool EndObject(rapidjson::SizeType) { return true; }
  bool StartArray() { return Value(); }
  bool EndArray(rapidjson::SizeType) { return true; }

  Tally tally;

 private:
  bool Value() {
    ++tally.values;
    return true;
  }
  bool Number(double value) {
    benchmark::DoNotOptimize(value);
    ++tally.numbers;
    return Value();
  }
};

Tally SaxRead(const std::string& text) {
  rapidjson::Reader reader;
  rapidjson::StringStream stream(text.c_str());
  SaxTally handler;
  if (reader.Parse(stream, handler).IsError()) throw std::runtime_error("RapidJSON refused the document");
  return handler.tally;
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void JsonReading(benchmark::State& state, JsonDocument document) {
  const std::string& text = Plovix::Bench::TextOf(document);
  if (PullRead(text) != SaxRead(text)) throw std::runtime_error("the readers saw different documents");
  double pull = 0;
  double sax = 0;
  double nlohmann = 0;
  for (auto _ : state) {
    sax += Seconds([&] { benchmark::DoNotOptimize(SaxRead(text)); });
    nlohmann += Seconds([&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
    const double time = Seconds([&] { benchmark::DoNotOptimize(PullRead(text)); });
    pull += time;
    state.SetIterationTime(time);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(iterations * static_cast<double>(text.size())));
  state.counters["sax_us"] = benchmark::Counter(1e6 * sax / iterations);
  state.counters["nlohmann_us"] = benchmark::Counter(1e6 * nlohmann / iterations);
  state.counters["ratio"] = benchmark::Counter(pull / sax);
  state.counters["ratio_goal"] = benchmark::Counter(1.0);
  state.counters["nlohmann_ratio"] = benchmark::Counter(pull / nlohmann);
}
BENCHMARK_CAPTURE(JsonReading, device_information, JsonDocument::DeviceInformation)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JsonReading, analytics_batch_500, JsonDocument::AnalyticsBatch)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JsonReading, ulm_assignments_50k, JsonDocument::UlmAssignments)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JsonReading, saved_game, JsonDocument::SavedGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
