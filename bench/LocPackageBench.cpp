// The string package reader and the variation lookup.
// - LocPackageDeserialize: a package of 20,000 strings (two bundles, every fourth string with two
//   variations and replacement attributes) read by StringBinarySerializer, beside a bare loop over the
//   same bytes that decodes the same VLQ integers, skips the same texts and copies the block, building
//   nothing (`ratio`: the reader's time over the bare loop's).
// - BestVariation: GetBestVariation per call on a string with eight variations of one attribute entry
//   each, for a request that the last one answers best.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sdk/Localization/Lookup/InMemoryStringLookup.h"
#include "Sdk/Localization/Serialization/StringBinarySerializer.h"
#include "Sdk/Localization/Testing/LocPackageBuilder.h"

namespace {

namespace QL = Qalvi::Content::QLocalization;
using QL::Testing::LocPackageBuilder;
using QL::Testing::VariationSpec;

// Times the package reader and the variation lookup on input that LocPackageBuilder makes before
// the timed loops start. The first benchmark serialises one package and, in each iteration, gives
// the same bytes to the real reader and to BareWalk, adding up two separate times whose quotient
// becomes a counter. The second merges a tiny package into a lookup once and then only queries it.
// Both throw when loading fails, so a broken reader cannot pass for a fast one.
constexpr int kStringCount = 20'000;

QL::LocStringAttributes WordOf(QL::Plural plural, QL::Case grammaticalCase) {
  QL::LocStringAttributes word;
  word.Plural(plural);
  word.Case(grammaticalCase);
  return word;
}

std::string PackageBytes() {
  LocPackageBuilder builder;
  for (int i = 0; i < kStringCount; ++i) {
    const std::string key = "key_" + std::to_string(i);
    QL::Testing::StringSpec spec{.text = "The text of string number " + std::to_string(i) + " with {0}"};
    // Multiples of four are even, so the 5,000 strings with variations all land in "Main"; "Shop"
    // holds 10,000 plain ones. The second variation has no text of its own.
    if (i % 4 == 0) {
      spec.replacementAttributes = std::vector{WordOf(QL::Plural::Singular, QL::Case::Dative)};
      spec.variations = std::vector<VariationSpec>{
          {std::vector{WordOf(QL::Plural::Plural, QL::Case::Nominative)}, "Plural text " + std::to_string(i)},
          {std::vector{WordOf(QL::Plural::Few, QL::Case::Genitive)}, std::nullopt}};
    }
    builder.Add(i % 2 == 0 ? "Main" : "Shop", key, std::move(spec));
  }
  return builder.Serialize();
}

// The bare side: the layout walked with an inline decoder, nothing built but the copied block.
class BareWalk {
 public:
  // Keeps pointers into the caller's string, which must outlive the walk. Run moves at_ forward
  // and never resets it, so each pass needs a new BareWalk.
  explicit BareWalk(const std::string& bytes)
      : at_(reinterpret_cast<const std::uint8_t*>(bytes.data())), end_(at_ + bytes.size()) {}

  // The reads must follow the package's order exactly, since nothing marks where a field begins:
  // version, block length, block, then the counted bundles with their counted strings. The sum has
  // no meaning; returning it gives the caller something to keep, so that the decoding is not
  // optimised away.
  std::int64_t Run(std::vector<std::uint8_t>& block) {
    std::int64_t sum = Int();  // version
    const std::int64_t length = Int();
    block.resize(static_cast<std::size_t>(length));
    std::memcpy(block.data(), at_, block.size());
    at_ += length;
    for (std::int64_t bundles = Int(); bundles > 0; --bundles) {
      SkipText();
      for (std::int64_t strings = Int(); strings > 0; --strings) {
        SkipText();
        // The compiler may make these two calls in either order; both integers are consumed and
        // the sum is the same.
        sum += Int() + Int();
        for (std::int64_t r = Int(); r > 0; --r) sum += Int();
        for (std::int64_t v = Int(); v > 0; --v) {
          for (std::int64_t k = Int(); k > 0; --k) sum += Int();
          sum += Int();
        }
        for (std::int64_t p = Int(); p > 0; --p) {
          SkipText();
          sum += Int();
        }
      }
    }
    return sum;
  }

 private:
  std::uint8_t Byte() {
    if (at_ == end_) throw std::runtime_error("the bare walk ran out of bytes");
    return *at_++;
  }
  // The first byte holds a continuation bit, a sign bit and six value bits; later bytes hold seven
  // each, lowest first. For example, AC 04 gives 44 + (4 << 6) = 300. A negative number is the
  // complement of its magnitude, so the single byte 40 is -1.
  std::int64_t Int() {
    std::uint8_t byte = Byte();
    const bool negative = (byte & 0x40) != 0;
    std::uint64_t magnitude = byte & 0x3F;
    for (int shift = 6; (byte & 0x80) != 0; shift += 7) {
      byte = Byte();
      magnitude |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    }
    return static_cast<std::int64_t>(negative ? ~magnitude : magnitude);
  }
  // Text lengths have no sign bit, so every byte gives seven bits and Int cannot read them: C8 01
  // is 72 + (1 << 7) = 200.
  void SkipText() {
    std::uint64_t length = 0;
    std::uint8_t byte = 0;
    int shift = 0;
    do {
      byte = Byte();
      length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      shift += 7;
    } while ((byte & 0x80) != 0);
    at_ += length;
  }

  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void LocPackageDeserialize(benchmark::State& state) {
  const std::string bytes = PackageBytes();
  QL::StringBinarySerializer serializer;
  double reader = 0;
  double bare = 0;
  for (auto _ : state) {
    // Made before the clock starts, so copying the package into the stream is not charged to the
    // reader.
    std::istringstream stream(bytes);
    auto start = std::chrono::steady_clock::now();
    QL::DeserializeResult read = serializer.Deserialize(&stream, std::nullopt, nullptr, QL::ExportVariant::Basic);
    const double time = Seconds(start);
    if (!read.IsSuccessful()) throw std::runtime_error("the package did not load");
    benchmark::DoNotOptimize(read);
    reader += time;

    // Starts empty in each iteration, so the bare time includes allocating the block as well as
    // copying it.
    std::vector<std::uint8_t> block;
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(BareWalk(bytes).Run(block));
    bare += Seconds(start);
    // With manual time, only the reader's share is reported as the iteration's time; the bare loop
    // shows up only in the counters.
    state.SetIterationTime(time);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
  state.counters["bare_ms"] = benchmark::Counter(1000 * bare / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(reader / bare);
  state.counters["ratio_goal"] = benchmark::Counter(3);
}
BENCHMARK(LocPackageDeserialize)->UseManualTime()->Unit(benchmark::kMillisecond);

void BestVariation(benchmark::State& state) {
  const QL::Case cases[] = {QL::Case::Accusative, QL::Case::Nominative, QL::Case::Genitive, QL::Case::Dative};
  std::vector<VariationSpec> variations;
  for (int i = 0; i < 8; ++i) {
    // Index 7 gives Plural and cases[3], Dative, the only pair equal to the request; index 3
    // shares only the case, and 4 to 6 only the plural.
    variations.push_back({std::vector{WordOf(i < 4 ? QL::Plural::Singular : QL::Plural::Plural, cases[i % 4])},
                          "variation " + std::to_string(i)});
  }
  LocPackageBuilder builder;
  builder.Add("Main", "word", {.text = "word", .variations = std::move(variations)});
  QL::InMemoryStringLookup lookup(std::make_shared<QL::StringBinarySerializer>());
  std::istringstream stream(builder.Serialize());
  if (!lookup.Merge(&stream).IsSuccessful()) throw std::runtime_error("the package did not load");

  const std::vector<QL::LocStringAttributes> request{WordOf(QL::Plural::Plural, QL::Case::Dative)};
  std::vector<QL::LocStringAttributes> check = request;
  if (lookup.GetBestVariation("Main", "word", false, check) != "variation 7") {
    throw std::runtime_error("the last variation must answer best");
  }
  for (auto _ : state) {
    // A new copy per call, so each lookup starts from the same request whatever the call does to
    // its argument. The copy is part of the measured time.
    std::vector<QL::LocStringAttributes> attributes = request;
    benchmark::DoNotOptimize(lookup.GetBestVariation("Main", "word", false, attributes));
  }
}
BENCHMARK(BestVariation)->Unit(benchmark::kNanosecond);

}  // namespace
