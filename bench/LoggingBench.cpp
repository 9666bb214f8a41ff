// What a log call costs when its level is filtered out, against one that is written to a sink.

#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace {

using TovelGames::Framework::Core::Logging::Logger;

void DroppedDebugCall(benchmark::State& state) {
  Logger& logger = Logger::Factory::Create("Bench.Logging.Dropped");
  const std::string name = "service";
  for (auto _ : state) {
    logger.Debug("Service '{0}' is awake! ({1})", name, 42);
  }
}
BENCHMARK(DroppedDebugCall);

void WrittenWarningCall(benchmark::State& state) {
  Logger& logger = Logger::Factory::Create("Bench.Logging.Written");
  const int sink = stavo::Console::AddSink([](const stavo::ConsoleLine& line) { benchmark::DoNotOptimize(line); });
  const std::string name = "service";
  for (auto _ : state) {
    logger.Warn("Service '{0}' is awake! ({1})", name, 42);
  }
  stavo::Console::RemoveSink(sink);
}
BENCHMARK(WrittenWarningCall);

}  // namespace
