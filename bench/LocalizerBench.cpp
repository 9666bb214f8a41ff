// A localised lookup with token substitution.
// - TranslateTwoTokens: Translator::T, loaded from the fixture assets through a headless engine, for
//   the message "{1} gave {0} a gift" with a looked-up counted word and a name, both tokens made for
//   each call, beside a bare loop that replaces the same two placeholders in the same text by the same
//   words (`ratio`: T's time over the bare loop's).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Sdk/Localization/Locales/LocaleSelector.h"
#include "Sdk/Localization/Testing/LocalizationFixtures.h"
#include "Sdk/Localization/Translation/StavoQLocAssetLoader.h"
#include "Sdk/Localization/Translation/Translator.h"

namespace {

namespace QL = Qalvi::Content::QLocalization;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::shared_ptr<QL::Translator> FixtureTranslator() {
  const auto localization = std::make_shared<QL::LocalizationSettings>();
  const auto settings = std::make_shared<const QL::TranslatorSettings>(
      QL::TranslatorSettings::Builder(localization, std::make_shared<QL::LocaleSelector>(),
                                      QL::StavoQLocAssetLoader::FindResource)
          .Build());
  auto translator = std::make_shared<QL::Translator>(settings, localization);
  if (!translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful()) throw std::runtime_error("Main did not load");
  return translator;
}

// The bare side: the same placeholders replaced by the same words.
std::string ReplacePlaceholders(std::string text, const std::string& first, const std::string& second) {
  for (const auto& [placeholder, word] : {std::pair<std::string, const std::string&>{"{0}", first}, {"{1}", second}}) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + word.size())) {
      text.replace(at, placeholder.size(), word);
    }
  }
  return text;
}

void TranslateTwoTokens(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  QL::Testing::WriteFixtureAssets(folder / "assets");
  stavo::EngineConfig config = stavo::testing::TestConfig(folder / "data");
  config.assetRoot = folder / "assets";
  const stavo::HeadlessHost host(std::move(config));
  const auto translator = FixtureTranslator();
  const auto translate = [&] {
    return translator->T("Main", "gave", QL::Replacements{translator->TK("Main", "apple", 2), translator->TN("Anna", std::nullopt)});
  };
  const std::string expected = "Anna gave apples a gift";
  if (translate() != expected) throw std::runtime_error("the message did not translate as expected");
  const std::string stored = "{1} gave {0} a gift";
  const std::string apples = "apples";
  const std::string anna = "Anna";

  double translated = 0;
  double bare = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(translate());
    const double time = Seconds(start);
    translated += time;

    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ReplacePlaceholders(stored, apples, anna));
    bare += Seconds(start);
    state.SetIterationTime(time);
  }
  state.counters["bare_ns"] = benchmark::Counter(1e9 * bare / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(translated / bare);
  state.counters["ratio_goal"] = benchmark::Counter(3);
}
BENCHMARK(TranslateTwoTokens)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace
