// One 1080 × 1920 frame of the game's shape: a 5 × 5 board of cells with a block on each (50 sprites,
// scaled, bilinear), under an overlay canvas with a bar, a sliced panel and three sliced buttons. The
// tiles look like the game's art: a vertical gradient, flat across, with soft rounded corners.
//
// Each iteration also draws the same destination rectangles from the same texel windows (the sliced
// images cut into their nine pieces) with a hand-written loop: a bilinear, alpha-weighted sampler on
// fixed-point steps, blended over the cleared screen, without any scene. `bare_ms` is that loop's
// time and `ratio` the renderer's time over it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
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
constexpr stavo::Rgba8 kBackground{49, 77, 121, 255};

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// Lighter at the top, one step darker every third row, with a corner radius of a quarter of the size
// whose rim is half transparent.
std::shared_ptr<stavo::Texture2D> Tile(int size, stavo::Rgba8 colour) {
  stavo::PixelSurface pixels(size, size);
  const float radius = static_cast<float>(size) / 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, static_cast<float>(size) - radius);
      const float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, static_cast<float>(size) - radius);
      const float outside = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - radius;
      const int alpha = outside > 0.5f ? 0 : outside > -0.5f ? colour.a / 2 : colour.a;
      const int shade = 12 - y / 3;
      pixels.at(x, y) = {Byte(colour.r + shade), Byte(colour.g + shade), Byte(colour.b + shade), Byte(alpha)};
    }
  }
  return std::make_shared<stavo::Texture2D>(std::move(pixels));
}

// A destination rectangle (rows from the top) and the texel window it shows (rows from the top).
struct BareQuad {
  int x;
  int y;
  int width;
  int height;
  const stavo::PixelSurface* source;
  int texelX0;
  int texelY0;
  int texelX1;
  int texelY1;
};

// The nine pieces of a sliced picture whose borders keep their texel size on the screen.
void AddSliced(std::vector<BareQuad>& quads, int x, int y, int width, int height, const stavo::PixelSurface& source,
               int border) {
  const int at[2][4] = {{0, border, width - border, width}, {0, border, height - border, height}};
  const int texel[2][4] = {{0, border, source.width() - border, source.width()},
                           {0, border, source.height() - border, source.height()}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      quads.push_back({x + at[0][column], y + at[1][row], at[0][column + 1] - at[0][column], at[1][row + 1] - at[1][row],
                       &source, texel[0][column], texel[1][row], texel[0][column + 1], texel[1][row + 1]});
    }
  }
}

// What the scene below puts on the screen, in its drawing order.
std::vector<BareQuad> FrameQuads(const stavo::PixelSurface& cell, const stavo::PixelSurface& block,
                                 const stavo::PixelSurface& panel) {
  std::vector<BareQuad> quads;
  const auto whole = [](int x, int y, int size, const stavo::PixelSurface& source) {
    return BareQuad{x, y, size, size, &source, 0, 0, source.width(), source.height()};
  };
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) quads.push_back(whole(450 + (column - 2) * 190, 870 + (row - 2) * 190, 180, cell));
  }
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) quads.push_back(whole(465 + (column - 2) * 190, 885 + (row - 2) * 190, 150, block));
  }
  quads.push_back({0, 0, 1080, 200, &panel, 0, 0, panel.width(), panel.height()});
  AddSliced(quads, 90, 1520, 900, 300, panel, 16);
  for (int i = 0; i < 3; ++i) AddSliced(quads, 120 + i * 300, 1650, 240, 120, panel, 16);
  return quads;
}

// Bilinear between texel centres, clamped to the window, colours weighted by alpha; source over an
// opaque screen.
void BareDraw(stavo::PixelSurface& screen, const BareQuad& quad) {
  const stavo::PixelSurface& source = *quad.source;
  const std::int64_t stepX = (std::int64_t{quad.texelX1 - quad.texelX0} << 16) / quad.width;
  const std::int64_t stepY = (std::int64_t{quad.texelY1 - quad.texelY0} << 16) / quad.height;
  std::int64_t fixedY = (std::int64_t{quad.texelY0} << 16) + stepY / 2 - (1 << 15);
  for (int y = 0; y < quad.height; ++y, fixedY += stepY) {
    const int iy = static_cast<int>(fixedY >> 16);
    const int fy = static_cast<int>((fixedY >> 8) & 255);
    const stavo::Rgba8* top = source.data() + std::clamp(iy, quad.texelY0, quad.texelY1 - 1) * source.width();
    const stavo::Rgba8* bottom = source.data() + std::clamp(iy + 1, quad.texelY0, quad.texelY1 - 1) * source.width();
    stavo::Rgba8* row = screen.data() + (quad.y + y) * kWidth + quad.x;
    std::int64_t fixedX = (std::int64_t{quad.texelX0} << 16) + stepX / 2 - (1 << 15);
    for (int x = 0; x < quad.width; ++x, fixedX += stepX) {
      const int ix = static_cast<int>(fixedX >> 16);
      const int fx = static_cast<int>((fixedX >> 8) & 255);
      const int x0 = std::clamp(ix, quad.texelX0, quad.texelX1 - 1);
      const int x1 = std::clamp(ix + 1, quad.texelX0, quad.texelX1 - 1);
      const stavo::Rgba8 a = top[x0];
      const stavo::Rgba8 b = top[x1];
      const stavo::Rgba8 c = bottom[x0];
      const stavo::Rgba8 d = bottom[x1];
      const int wa = (256 - fx) * (256 - fy);
      const int wb = fx * (256 - fy);
      const int wc = (256 - fx) * fy;
      const int wd = fx * fy;
      int red;
      int green;
      int blue;
      int alpha;
      if (a.a == b.a && a.a == c.a && a.a == d.a) {
        red = (a.r * wa + b.r * wb + c.r * wc + d.r * wd) >> 16;
        green = (a.g * wa + b.g * wb + c.g * wc + d.g * wd) >> 16;
        blue = (a.b * wa + b.b * wb + c.b * wc + d.b * wd) >> 16;
        alpha = a.a;
      } else {
        const std::int64_t ka = std::int64_t{wa} * a.a;
        const std::int64_t kb = std::int64_t{wb} * b.a;
        const std::int64_t kc = std::int64_t{wc} * c.a;
        const std::int64_t kd = std::int64_t{wd} * d.a;
        const std::int64_t total = ka + kb + kc + kd;
        if (total == 0) continue;
        red = static_cast<int>((a.r * ka + b.r * kb + c.r * kc + d.r * kd + total / 2) / total);
        green = static_cast<int>((a.g * ka + b.g * kb + c.g * kc + d.g * kd + total / 2) / total);
        blue = static_cast<int>((a.b * ka + b.b * kb + c.b * kc + d.b * kd + total / 2) / total);
        alpha = static_cast<int>(total >> 16);
      }
      if (alpha == 0) continue;
      const int weight = alpha + (alpha >> 7);
      row[x].r = static_cast<std::uint8_t>((red * weight + row[x].r * (256 - weight)) >> 8);
      row[x].g = static_cast<std::uint8_t>((green * weight + row[x].g * (256 - weight)) >> 8);
      row[x].b = static_cast<std::uint8_t>((blue * weight + row[x].b * (256 - weight)) >> 8);
    }
  }
}

double Seconds(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RenderGameFrame(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  stavo::Engine& engine = host.GetEngine();
  auto cameraObject = engine.CreateObject("Main Camera");
  cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<stavo::Camera>()->SetOrthographicSize(9.6f);
  const auto cellTexture = Tile(128, {200, 200, 220, 255});
  const auto blockTexture = Tile(96, {240, 120, 60, 255});
  const auto panelTexture = Tile(64, {230, 230, 230, 230});
  const auto cell = stavo::Sprite::Create(cellTexture, {0, 0, 128, 128}, {0.5f, 0.5f}, 100);
  const auto block = stavo::Sprite::Create(blockTexture, {0, 0, 96, 96}, {0.5f, 0.5f}, 100);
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
  auto panelSprite = stavo::Sprite::Create(panelTexture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100);
  panelSprite->border = {16, 16, 16, 16};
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

  const std::vector<BareQuad> quads = FrameQuads(cellTexture->pixels(), blockTexture->pixels(), panelTexture->pixels());
  stavo::PixelSurface screen(kWidth, kHeight);
  stavo::PixelSurface bareScreen(kWidth, kHeight);
  double rendered = 0;
  double bare = 0;
  for (auto _ : state) {
    bare += Seconds([&] {
      bareScreen.Fill(kBackground);
      for (const BareQuad& quad : quads) BareDraw(bareScreen, quad);
      benchmark::DoNotOptimize(bareScreen.data());
    });
    const double time = Seconds([&] {
      stavo::RenderScreen(screen);
      benchmark::DoNotOptimize(screen.data());
    });
    rendered += time;
    state.SetIterationTime(time);
  }
  state.counters["bare_ms"] = benchmark::Counter(1000 * bare / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(rendered / bare);
}
BENCHMARK(RenderGameFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
