// The JSON writer beside RapidJSON's Writer: each document the system reads (JsonDocuments.h), held as
// a RapidJSON document, written compact by both from the same walk, into a fresh output each time.
// The outputs must be the same document. `ratio` is the writer's time over RapidJSON's (goal ≤ 1).

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Sdk/Core/JsonUtil/JsonWriter.h"
#include "bench/JsonDocuments.h"

namespace {

using Plovix::Bench::JsonDocument;
using Qalvi::Core::JsonUtil::JsonWriter;

// The JSON writer under the names of RapidJSON's Writer, so that one walk drives both.
class JsonWriterCalls {
 public:
  explicit JsonWriterCalls(JsonWriter& writer) : writer_(writer) {}

  void Null() { writer_.WriteNull(); }
  void Bool(bool value) { writer_.Write(value); }
  // Write is overloaded by type, so the width is spelled out to pick the 32-bit overload.
  void Int(int value) { writer_.Write(std::int32_t{value}); }
  void Int64(std::int64_t value) { writer_.Write(value); }
  void Double(double value) { writer_.Write(value); }
  // The length travels with the pointer, so a null character inside a string does not cut it
  // short.
  void String(const char* text, rapidjson::SizeType length) { writer_.Write(std::string_view(text, length)); }
  void Key(const char* text, rapidjson::SizeType length) { writer_.ObjectKey(std::string_view(text, length)); }
  void StartObject() { writer_.ObjectBegin(); }
  void EndObject() { writer_.ObjectEnd(); }
  void StartArray() { writer_.ArrayBegin(); }
  void EndArray() { writer_.ArrayEnd(); }

 private:
  // Borrowed, not owned: the writer and the output behind it must outlive this adapter.
  JsonWriter& writer_;
};

// Walks the value depth first, recursing once per level of nesting. The writer is a template
// parameter, so both sides are called directly, with no virtual call to weigh on either; whatever
// its methods return is ignored.
template <class Writer>
void Emit(const rapidjson::Value& value, Writer& writer) {
  switch (value.GetType()) {
    case rapidjson::kNullType: writer.Null(); return;
    case rapidjson::kFalseType:
    case rapidjson::kTrueType: writer.Bool(value.GetBool()); return;
    case rapidjson::kStringType: writer.String(value.GetString(), value.GetStringLength()); return;
    case rapidjson::kNumberType:
      // The narrowest type goes first, since a value that passes IsInt passes IsInt64 as well. In
      // the device document 1440 goes out as Int, 40193472512 as Int64 and 512.0 as Double,
      // because a number parsed with a fraction is not an integer to RapidJSON.
      if (value.IsInt()) {
        writer.Int(value.GetInt());
      } else if (value.IsInt64()) {
        writer.Int64(value.GetInt64());
      } else {
        writer.Double(value.GetDouble());
      }
      return;
    case rapidjson::kObjectType:
      writer.StartObject();
      for (const auto& member : value.GetObject()) {
        // The key must come right before its value, as both writers place the colon and commas by
        // the order of calls.
        writer.Key(member.name.GetString(), member.name.GetStringLength());
        Emit(member.value, writer);
      }
      writer.EndObject();
      return;
    case rapidjson::kArrayType:
      writer.StartArray();
      for (const auto& element : value.GetArray()) Emit(element, writer);
      writer.EndArray();
      return;
  }
}

std::string WriteWithJsonWriter(const rapidjson::Document& document) {
  std::string output;
  JsonWriter writer(output, false);
  JsonWriterCalls calls(writer);
  Emit(document, calls);
  return output;
}

std::string WriteWithRapidJson(const rapidjson::Document& document) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  Emit(document, writer);
  return {buffer.GetString(), buffer.GetSize()};
}

// Numbers may be spelled differently (512 and 512.0); the values must be the same.
bool SameDocument(const std::string& a, const std::string& b) {
  rapidjson::Document first;
  rapidjson::Document second;
  // Compares only once both texts have parsed; a text that fails to parse makes the answer false.
  // RapidJSON matches object members by name, so their order does not count, while array elements
  // must agree in order.
  return !first.Parse(a.c_str()).HasParseError() && !second.Parse(b.c_str()).HasParseError() && first == second;
}

// Both sides pay for the same single call through std::function, so it does not favour one of
// them.
double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void JsonWriting(benchmark::State& state, JsonDocument document) {
  const std::string& text = Plovix::Bench::TextOf(document);
  rapidjson::Document parsed;
  if (parsed.Parse(text.c_str()).HasParseError()) throw std::runtime_error("RapidJSON refused the document");
  // Checked once before the loop, so the comparison costs no measured time and no ratio is
  // reported for outputs that differ.
  if (!SameDocument(WriteWithJsonWriter(parsed), WriteWithRapidJson(parsed))) {
    throw std::runtime_error("the writers wrote different documents");
  }
  double ours = 0;
  double rapid = 0;
  for (auto _ : state) {
    // Both sides run in each iteration, so a slow spell of the machine tends to hit both. The
    // buffer lives inside the lambda, which puts its growth and its release into the measured
    // time, as for the string below.
    rapid += Seconds([&] {
      rapidjson::StringBuffer buffer;
      rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
      Emit(parsed, writer);
      benchmark::DoNotOptimize(buffer.GetString());
    });
    const double time = Seconds([&] {
      std::string output;
      JsonWriter writer(output, false);
      JsonWriterCalls calls(writer);
      Emit(parsed, calls);
      benchmark::DoNotOptimize(output.data());
    });
    ours += time;
    // Reports the JSON writer's time alone. This needs UseManualTime at the registrations below;
    // otherwise the benchmark's own clock would count the RapidJSON run as well.
    state.SetIterationTime(time);
  }
  const auto iterations = static_cast<double>(state.iterations());
  // Throughput is counted in bytes of the source text, not of the output written.
  state.SetBytesProcessed(static_cast<std::int64_t>(iterations * static_cast<double>(text.size())));
  // The sums are in seconds: 1.2 s over 1,000 iterations gives 1,200 µs. The ratio is taken from
  // the sums, so 0.9 s against 1.2 s gives 0.75, and lower is better.
  state.counters["rapidjson_us"] = benchmark::Counter(1e6 * rapid / iterations);
  state.counters["ratio"] = benchmark::Counter(ours / rapid);
  state.counters["ratio_goal"] = benchmark::Counter(1.0);
}
// The second argument becomes part of the benchmark's name, and the third is passed on as
// `document`.
BENCHMARK_CAPTURE(JsonWriting, device_information, JsonDocument::DeviceInformation)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JsonWriting, analytics_batch_500, JsonDocument::AnalyticsBatch)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JsonWriting, ulm_assignments_50k, JsonDocument::UlmAssignments)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JsonWriting, saved_game, JsonDocument::SavedGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
