// From the start of a process to the first drawn frame of the main menu, on a start that shows no dialog:
// the second start of an install whose terms are accepted, without a sunset (its compliance settings hold
// no phase-2 date). Beside it, the floor: a bare process that only reads the same asset files and the
// install's saved files, run after each start so that both see the same load of the machine; "ratio" is
// the start's time over the floor's (goal <= 3). Each start, and each floor, is a child forked from the
// launcher that the benchmark program forks before any benchmark runs (ChildLauncher.h; the framework
// starts once per process); the time runs from the fork to the moment the child has drawn the frame or
// read the files. Every request the start-up would send goes to a local proxy on 127.0.0.1 that refuses
// it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "ChildLauncher.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Host/Screen.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"

namespace {

namespace Compliance = TovelGames::Framework::Services::Compliance;
using Plovix::Bench::ChildRun;
using Plovix::Bench::Clock;
using Plovix::Bench::RunInChild;

// Frames cost next to nothing headless, while the start waits on answers the proxy gives on other
// threads: a start gives up after this much wall-clock time, not after a number of frames.
constexpr std::chrono::seconds kStartGuard{30};
constexpr int kFramesPerCheck = 60;

std::optional<Clock::time_point> NowIf(bool reached) {
  if (!reached) return std::nullopt;
  return Clock::now();
}

// One start of the application in the calling (child) process, configured as App/main configures it,
// over the data folder, with requests sent to the refusing proxy and no sunset.
class ApplicationStart {
 public:
  ApplicationStart(const std::filesystem::path& dataRoot, int proxyPort) {
    const std::string proxy = "http://127.0.0.1:" + std::to_string(proxyPort);
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) setenv(name, proxy.c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // A value set before the start-up's settings is kept by them: an empty one is no date.
    auto& context = TovelGames::Framework::Core::Context::GetInstance();
    context.CreateContext(Compliance::ComplianceServiceConsts::Context::Name);
    context.PutData(Compliance::ComplianceServiceConsts::Context::Name,
                    Compliance::ComplianceServiceConsts::Context::KeySunsetNoticePhase2StartDate, sys::Object());
    stavo::EngineConfig config = stavo::testing::TestConfig(dataRoot);
    config.loadHooks = stavo::RegisteredLoadHooks();
    Plovix::Shell::ConfigureApplication(config);
    host_ = std::make_unique<stavo::HeadlessHost>(std::move(config));
  }

  // Runs frames until `done` holds, or gives up once the guard's wall-clock time has passed.
  bool RunUntil(const std::function<bool()>& done) {
    const Clock::time_point giveUp = Clock::now() + kStartGuard;
    while (!host_->RunUntil(done, kFramesPerCheck)) {
      if (Clock::now() >= giveUp) return false;
    }
    return true;
  }

  // The first start: accepts the terms of service on their dialog.
  bool AcceptTerms() {
    Compliance::TOSDialogView* terms = nullptr;
    RunUntil([&] {
      for (const auto& view : host_->GetEngine().FindObjectsOfType<Compliance::TOSDialogView>()) {
        if (view->IsVisible()) terms = view.Get();
      }
      return terms != nullptr;
    });
    return terms != nullptr && terms->acceptButton->Click();
  }

  // Runs frames until the main menu is the scene, then draws the frame the window would show.
  bool DrawMainMenu() {
    if (!RunUntil([] { return stavo::SceneManager::ActiveSceneName() == Plovix::Game::Game::MainMenuScene; })) {
      return false;
    }
    stavo::PixelSurface screen(stavo::Screen::width(), stavo::Screen::height());
    stavo::RenderScreen(screen);
    return true;
  }

 private:
  std::unique_ptr<stavo::HeadlessHost> host_;
};

// Every byte of the files below the folder, in one read each.
std::size_t ReadEveryFile(const std::filesystem::path& folder) {
  std::size_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    bytes += contents.size();
  }
  return bytes;
}

// A child's start over an install given as {its data folder, the proxy's port}. The first accepts the
// terms of service; the time point of either is taken before the start is torn down.
std::optional<Clock::time_point> FirstStart(const std::vector<std::string>& install) {
  ApplicationStart start(install.at(0), std::stoi(install.at(1)));
  return NowIf(start.AcceptTerms() && start.DrawMainMenu());
}
std::optional<Clock::time_point> SecondStart(const std::vector<std::string>& install) {
  ApplicationStart start(install.at(0), std::stoi(install.at(1)));
  return NowIf(start.DrawMainMenu());
}

// The floor's child: reads every file below the folders.
std::optional<Clock::time_point> ReadFolders(const std::vector<std::string>& folders) {
  std::size_t bytes = 0;
  for (const std::string& folder : folders) bytes += ReadEveryFile(folder);
  return NowIf(bytes > 0);
}

// An install that has started once: its terms accepted, its saved files written.
class StartedInstall {
 public:
  StartedInstall() { started_ = RunInChild(FirstStart, Arguments()).seconds >= 0; }
  bool Started() const { return started_; }
  const std::filesystem::path& Data() const { return folder_.Path(); }
  // The install as the starts take it.
  std::vector<std::string> Arguments() const { return {folder_.Path().string(), std::to_string(proxy_.Port())}; }

 private:
  stavo::testing::TemporaryFolder folder_;
  stavo::testing::LocalHttpServer proxy_;
  bool started_ = false;
};

constexpr double kRatioGoal = 3;

struct Totals {
  double seconds = 0;
  double processorSeconds = 0;
  // Adds the run; false when the child did not get there.
  bool Add(const ChildRun& run) {
    if (run.seconds < 0) return false;
    seconds += run.seconds;
    processorSeconds += run.processorSeconds;
    return true;
  }
};

// The children's processor time is reported beside the wall-clock times, in milliseconds per start, to
// tell work from waiting.
void SecondStartToTheFirstDrawnMainMenuFrame(benchmark::State& state) {
  const StartedInstall install;
  if (!install.Started()) {
    state.SkipWithError("the first start did not reach the main menu");
    return;
  }
  const std::vector<std::string> floorFolders = {stavo::DefaultAssetRoot().string(), install.Data().string()};
  Totals start;
  Totals bare;
  for (auto _ : state) {
    const ChildRun second = RunInChild(SecondStart, install.Arguments());
    const ChildRun bareRun = RunInChild(ReadFolders, floorFolders);
    if (!start.Add(second) || !bare.Add(bareRun)) {
      state.SkipWithError("a child process did not get there");
      return;
    }
    state.SetIterationTime(second.seconds);
  }
  const auto perStart = [&](double seconds) {
    return benchmark::Counter(seconds * 1e3 / static_cast<double>(state.iterations()));
  };
  state.counters["child_cpu_ms"] = perStart(start.processorSeconds);
  state.counters["bare_ms"] = perStart(bare.seconds);
  state.counters["bare_cpu_ms"] = perStart(bare.processorSeconds);
  state.counters["ratio"] = benchmark::Counter(start.seconds / bare.seconds);
  state.counters["ratio_goal"] = benchmark::Counter(kRatioGoal);
}
BENCHMARK(SecondStartToTheFirstDrawnMainMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
