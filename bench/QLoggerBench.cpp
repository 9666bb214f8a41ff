// What a QLogger call costs through the per-type facade when its level is off (the goal: a few
// nanoseconds, no formatting, no allocation), against one that is formatted and handed to an appender.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/Log.h"

namespace {

using namespace Qalvi::Core::QLogger;

class DiscardingAppender : public AppenderBase {
 public:
  using AppenderBase::WriteMessage;
  void WriteMessage(LogLevel, std::string_view, std::string_view message, const std::exception_ptr&, std::string_view,
                    sys::DateTime) override {
    benchmark::DoNotOptimize(message.data());
  }
};

struct BenchTag {};

// Warn and Error of every category to an appender that drops them, without the engine.
void RouteWarningsToNothing() {
  Config::RegisterAppender("console", std::make_shared<DiscardingAppender>());
  const std::vector<std::string> lines{"/enable/warn/.*/console"};
  Config::SetCurrent(Config::Load(lines).Config);
}

void DisabledFacadeCallWithArguments(benchmark::State& state) {
  RouteWarningsToNothing();
  const std::string name = "service";
  for (auto _ : state) {
    Log<BenchTag>::Debug("Service '{0}' answered {1} after {2} ms", name, 42, 1.5);
  }
}
BENCHMARK(DisabledFacadeCallWithArguments);

void WrittenFacadeCallWithArguments(benchmark::State& state) {
  RouteWarningsToNothing();
  const std::string name = "service";
  for (auto _ : state) {
    Log<BenchTag>::Warn("Service '{0}' answered {1} after {2} ms", name, 42, 1.5);
  }
}
BENCHMARK(WrittenFacadeCallWithArguments);

}  // namespace
