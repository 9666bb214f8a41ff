// One 1080 × 1920 frame of the game's shape: a 5 × 5 board of cells with a block on each (50 sprites,
// scaled, bilinear), under an overlay canvas with a bar, a sliced panel and three sliced buttons.
// BareQuadBlits draws the same destination rectangles with a hand-written nearest-texel blend loop
// and no scene: the floor the renderer is measured against.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A rounded-looking tile: opaque inside, a transparent corner, so blending has edges to do.
std::shared_ptr<stavo::Texture2D> Tile(int size, stavo::Rgba8 colour) {
  stavo::PixelSurface pixels(size, size, colour);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) pixels.at(x, y) = {0, 0, 0, 0};
  }
  return std::make_shared<stavo::Texture2D>(std::move(pixels));
}

struct Quad {
  int x;
  int y;
  int size;
  const stavo::PixelSurface* source;
};

// The board's destination rectangles, as the scene below puts them on the screen.
std::vector<Quad> BoardQuads(const stavo::PixelSurface& cell, const stavo::PixelSurface& block) {
  std::vector<Quad> quads;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const int x = 540 + (column - 2) * 190 - 90;
      const int y = 960 + (row - 2) * 190 - 90;
      quads.push_back({x, y, 180, &cell});
      quads.push_back({x + 15, y + 15, 150, &block});
    }
  }
  quads.push_back({0, 0, 1080, &cell});  // stands for the UI's bar, panel and buttons
  return quads;
}

void RenderGameFrame(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  stavo::Engine& engine = host.GetEngine();
  auto cameraObject = engine.CreateObject("Main Camera");
  cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<stavo::Camera>()->SetOrthographicSize(9.6f);
  const auto cell = stavo::Sprite::Create(Tile(128, {200, 200, 220, 255}), {0, 0, 128, 128}, {0.5f, 0.5f}, 100);
  const auto block = stavo::Sprite::Create(Tile(96, {240, 120, 60, 255}), {0, 0, 96, 96}, {0.5f, 0.5f}, 100);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const stavo::Vector3 at{(column - 2) * 1.9f, (row - 2) * 1.9f, 0};
      auto cellObject = engine.CreateObject("Cell");
      cellObject->GetTransform().SetLocalPosition(at);
      auto cellRenderer = cellObject->AddComponent<stavo::SpriteRenderer>();
      cellRenderer->SetSprite(cell);
      cellRenderer->SetSize({1.8f, 1.8f});
      auto blockObject = engine.CreateObject("Block");
      blockObject->GetTransform().SetLocalPosition(at);
      auto blockRenderer = blockObject->AddComponent<stavo::SpriteRenderer>();
      blockRenderer->SetSprite(block);
      blockRenderer->SetSize({1.5f, 1.5f});
      blockRenderer->SetSortingOrder(1);
    }
  }
  auto canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<stavo::Canvas>();
  canvas->AddComponent<stavo::RectTransform>();
  auto panelSprite = stavo::Sprite::Create(Tile(64, {250, 250, 250, 230}), {0, 0, 64, 64}, {0.5f, 0.5f}, 100);
  std::const_pointer_cast<stavo::Sprite>(panelSprite)->border = {16, 16, 16, 16};
  const auto addImage = [&](stavo::Rect area, bool sliced) {
    auto object = engine.CreateObject("Image");
    object->GetTransform().SetParent(&canvas->GetTransform());
    auto rect = object->AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
    auto image = object->AddComponent<stavo::Image>();
    image->SetSprite(panelSprite);
    if (sliced) image->SetType(stavo::ImageType::Sliced);
  };
  addImage({0, 1720, 1080, 200}, false);
  addImage({90, 100, 900, 300}, true);
  for (int i = 0; i < 3; ++i) addImage({120 + i * 300.0f, 150, 240, 120}, true);
  host.Step();

  stavo::PixelSurface screen(kWidth, kHeight);
  for (auto _ : state) {
    stavo::RenderScreen(screen);
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(RenderGameFrame)->Unit(benchmark::kMillisecond);

void BareQuadBlits(benchmark::State& state) {
  const auto cell = Tile(128, {200, 200, 220, 255});
  const auto block = Tile(96, {240, 120, 60, 255});
  const std::vector<Quad> quads = BoardQuads(cell->pixels(), block->pixels());
  stavo::PixelSurface screen(kWidth, kHeight);
  for (auto _ : state) {
    screen.Fill({49, 77, 121, 255});
    for (const Quad& quad : quads) {
      const stavo::PixelSurface& source = *quad.source;
      const int height = quad.source == &cell->pixels() && quad.size == 1080 ? 200 : quad.size;
      for (int y = 0; y < height; ++y) {
        stavo::Rgba8* row = screen.data() + (quad.y + y) * kWidth + quad.x;
        const stavo::Rgba8* texels = source.data() + (y * source.height() / height) * source.width();
        for (int x = 0; x < quad.size; ++x) {
          const stavo::Rgba8 s = texels[x * source.width() / quad.size];
          const int a = s.a + (s.a >> 7);
          row[x].r = static_cast<std::uint8_t>((s.r * a + row[x].r * (256 - a)) >> 8);
          row[x].g = static_cast<std::uint8_t>((s.g * a + row[x].g * (256 - a)) >> 8);
          row[x].b = static_cast<std::uint8_t>((s.b * a + row[x].b * (256 - a)) >> 8);
        }
      }
    }
    benchmark::DoNotOptimize(screen.data());
  }
}
BENCHMARK(BareQuadBlits)->Unit(benchmark::kMillisecond);

}  // namespace
