// The window's processor time per frame at 540 × 960, the game frame of the render benchmark
// (GameFrameScene.h) in a real DesktopHost drawn by RenderScreen: on the X display the process has
// (run it under xvfb-run -a -s "-screen 0 1280x1024x24"), on SDL's offscreen display otherwise; the
// label names SDL's renderer. Each iteration runs three frames and reads the processor time of the
// whole process (SDL's and a GL driver's threads too) around each:
//   - a frame in which the centre block moves, so the window draws and presents it (`changed_ms`);
//   - a frame in which nothing moves (`unchanged_ms`);
//   - the renderer's own cost for the changed frame: RenderScreen into a surface of the same size,
//     which the window does not show (`renderer_ms`).
// `ratio` is the changed frame over the renderer alone; `unchanged_ratio` the unchanged frame over
// the changed one.

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Desktop/DesktopError.h"
#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Desktop/Testing/OffscreenDisplay.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "GameFrameScene.h"

namespace {

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessSecondsOf(auto&& work) {
  const double start = ProcessSeconds();
  work();
  return ProcessSeconds() - start;
}

void WindowGameFrame(benchmark::State& state) {
  std::optional<stavo::testing::OffscreenDisplay> offscreen;
  if (std::getenv("DISPLAY") == nullptr) offscreen.emplace();
  const stavo::testing::TemporaryFolder folder;
  std::unique_ptr<stavo::DesktopHost> window;
  try {
    window = std::make_unique<stavo::DesktopHost>(stavo::testing::TestConfig(folder.Path()),
                                                  stavo::DesktopOptions{.drawFrame = stavo::RenderScreen});
  } catch (const stavo::DesktopError& error) {
    state.SkipWithError(error.what());
    return;
  }
  stavo::DesktopHost& host = *window;
  stavo::Engine& engine = host.GetEngine();
  // Frames as fast as they go: the pacing sleeps would only stretch the run.
  engine.GetTime().SetTargetFrameRate(10000);
  const Plovix::Bench::GameFrameScene scene = Plovix::Bench::BuildGameFrameScene(engine);
  stavo::Transform& moving = scene.centreBlock->GetTransform();
  host.Run(2);
  stavo::PixelSurface alone(engine.GetScreen().width, engine.GetScreen().height);
  double changed = 0;
  double unchanged = 0;
  double renderer = 0;
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 0.5f ? 0 : offset + 0.01f;
    moving.SetLocalPosition({offset, 0, 0});
    changed += ProcessSecondsOf([&] { host.Run(1); });
    unchanged += ProcessSecondsOf([&] { host.Run(1); });
    renderer += ProcessSecondsOf([&] {
      stavo::RenderScreen(alone);
      // Written to, as far as the renderer knows, so that it draws the whole frame each time.
      benchmark::DoNotOptimize(alone.data());
    });
  }
  const auto perFrame = [&](double seconds) {
    return benchmark::Counter(1000 * seconds / static_cast<double>(state.iterations()));
  };
  state.counters["changed_ms"] = perFrame(changed);
  state.counters["unchanged_ms"] = perFrame(unchanged);
  state.counters["renderer_ms"] = perFrame(renderer);
  state.counters["ratio"] = benchmark::Counter(changed / renderer);
  state.counters["unchanged_ratio"] = benchmark::Counter(unchanged / changed);
  state.counters["ratio_goal"] = benchmark::Counter(1.5);
  state.counters["unchanged_ratio_goal"] = benchmark::Counter(0.1);
  state.SetLabel(host.RendererName() + ", " + std::to_string(engine.GetScreen().width) + " x " +
                 std::to_string(engine.GetScreen().height));
}
BENCHMARK(WindowGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
