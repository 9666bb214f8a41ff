// One share image as the game-over screen makes it: a 5 × 5 board of cells with a block on each and a
// UI overlay of a banner and a panel, drawn off screen at 865 × 445, read back into a texture and
// PNG-encoded. Beside it, the same pixels handed straight to libpng: the floor the pipeline is measured
// against (`ratio`: the pipeline's time over the bare encode's).

#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/RenderConf.h"
#include "Game/Shell/UI/SceneObjectRenderer.h"

namespace {

using Plovix::Shell::RenderConf;
using Plovix::Shell::SceneObjectRenderer;

// The renderer logs every reuse of its cached board; a benchmark reuses it on every iteration.
class SilentConsole {
 public:
  SilentConsole() : sink_(stavo::Console::AddSink([](const stavo::ConsoleLine&) {})) {}
  ~SilentConsole() { stavo::Console::RemoveSink(sink_); }
  SilentConsole(const SilentConsole&) = delete;
  SilentConsole& operator=(const SilentConsole&) = delete;

 private:
  int sink_;
};

std::shared_ptr<stavo::Sprite> Tile(int size, stavo::Rgba8 colour) {
  return stavo::Sprite::Create(std::make_shared<stavo::Texture2D>(stavo::PixelSurface(size, size, colour)),
                               {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f});
}

stavo::SceneObject& ShareBoard(stavo::Engine& engine) {
  stavo::SceneObject& board = *engine.CreateObject("Grid");
  const auto cell = Tile(128, {200, 200, 220, 255});
  const auto block = Tile(96, {240, 120, 60, 255});
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const stavo::Vector3 at{(column - 2) * 1.2f, (row - 2) * 1.2f, 0};
      for (const auto& [sprite, size, order] : {std::tuple{cell, 1.1f, 0}, std::tuple{block, 0.9f, 1}}) {
        stavo::SceneObject& part = *engine.CreateObject("Part");
        part.GetTransform().SetParent(&board.GetTransform(), false);
        part.GetTransform().SetLocalPosition(at);
        auto renderer = part.AddComponent<stavo::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSize({size, size});
        renderer->SetSortingOrder(order);
      }
    }
  }
  return board;
}

stavo::SceneObject& ShareOverlay(stavo::Engine& engine) {
  stavo::SceneObject& overlay = *engine.CreateObject("ShareOverlay");
  auto stretched = overlay.AddComponent<stavo::RectTransform>();
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  const auto addImage = [&](stavo::Vector2 anchorMin, stavo::Vector2 anchorMax, stavo::Color colour) {
    stavo::SceneObject& object = *engine.CreateObject("ShareWhite");
    object.GetTransform().SetParent(&overlay.GetTransform(), false);
    auto rect = object.AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0, 0});
    object.AddComponent<stavo::Image>()->SetColor(colour);
  };
  addImage({0, 0.85f}, {1, 1}, {0.3f, 0.33f, 0.64f, 1});
  addImage({0.7f, 0.1f}, {0.95f, 0.7f}, {1, 1, 1, 0.8f});
  return overlay;
}

// The game-over screen's request for its board page: the board itself (cached after the first render),
// on black, at 0.7 of its size, under the overlay.
void QueueSharePage(SceneObjectRenderer& renderer, stavo::SceneObject& board, stavo::SceneObject& overlay,
                    std::shared_ptr<stavo::Texture2D>& rendered) {
  RenderConf request(stavo::Ref<stavo::SceneObject>(board), SceneObjectRenderer::DEFAULT_RT_WIDTH,
                     SceneObjectRenderer::DEFAULT_RT_HEIGHT,
                     [&rendered](std::shared_ptr<stavo::Texture2D> texture) { rendered = std::move(texture); });
  request.CloneMainObject = false;
  request.BackgroundColor = stavo::Color{0, 0, 0, 1};
  request.OverlayObjs = {stavo::Ref<stavo::SceneObject>(overlay)};
  request.Scale = stavo::Vector3{0.7f, 0.7f, 0.7f};
  renderer.AddRenderToQueue(std::move(request));
}

// libpng alone, over the same pixels.
std::size_t BarePngEncode(const stavo::PixelSurface& pixels, std::vector<std::uint8_t>& encoded) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.width());
  image.height = static_cast<png_uint_32>(pixels.height());
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  encoded.resize(size);
  png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.data(), pixels.pitch(), nullptr);
  png_image_free(&image);
  return size;
}

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RenderReadAndEncodeShareImage(benchmark::State& state) {
  const SilentConsole silent;
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  stavo::Engine& engine = host.GetEngine();
  SceneObjectRenderer renderer;
  stavo::SceneObject& board = ShareBoard(engine);
  stavo::SceneObject& overlay = ShareOverlay(engine);
  host.Step();

  std::shared_ptr<stavo::Texture2D> rendered;
  std::vector<std::uint8_t> encoded;
  double pipeline = 0;
  double bare = 0;
  for (auto _ : state) {
    const double time = SecondsOf([&] {
      QueueSharePage(renderer, board, overlay, rendered);
      host.Step();  // drawn and read back at the end of this frame
      host.Step();  // put away at the end of this one
      benchmark::DoNotOptimize(rendered->EncodeToPNG());
    });
    bare += SecondsOf([&] { benchmark::DoNotOptimize(BarePngEncode(rendered->pixels(), encoded)); });
    pipeline += time;
    state.SetIterationTime(time);
  }
  state.counters["bare_png_ms"] = benchmark::Counter(1000 * bare / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(pipeline / bare);
  state.counters["ratio_goal"] = benchmark::Counter(1.05);
}
BENCHMARK(RenderReadAndEncodeShareImage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
