// One 1080 × 1920 frame of the game's shape (GameFrameScene.h): a 5 × 5 board of cells with a block on
// each, under an overlay canvas with a bar, a sliced panel and three sliced buttons.
//
// Each iteration also has pixman composite the same destination rectangles from the same texel
// windows (the sliced images cut into their nine pieces): bilinear over premultiplied copies of the
// textures (alpha-weighted, as the renderer samples), source over the cleared screen, without any
// scene. `pixman_ms` is pixman's time and `ratio` the renderer's time over it.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "GameFrameScene.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr stavo::Rgba8 kBackground{49, 77, 121, 255};

// A destination rectangle (rows from the top) and the texel window it shows (rows from the top).
struct FrameQuad {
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
void AddSliced(std::vector<FrameQuad>& quads, int x, int y, int width, int height, const stavo::PixelSurface& source,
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
std::vector<FrameQuad> FrameQuads(const stavo::PixelSurface& cell, const stavo::PixelSurface& block,
                                 const stavo::PixelSurface& panel) {
  std::vector<FrameQuad> quads;
  const auto whole = [](int x, int y, int size, const stavo::PixelSurface& source) {
    return FrameQuad{x, y, size, size, &source, 0, 0, source.width(), source.height()};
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

// Colours times alpha, as pixman composites them; the renderer's textures hold straight alpha.
std::vector<std::uint32_t> Premultiplied(const stavo::PixelSurface& source) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(source.width()) * static_cast<std::size_t>(source.height()));
  const auto times = [](int channel, int alpha) { return static_cast<std::uint32_t>((channel * alpha + 127) / 255); };
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const stavo::Rgba8 texel = source.data()[i];
    pixels[i] = times(texel.r, texel.a) | times(texel.g, texel.a) << 8 | times(texel.b, texel.a) << 16 |
                std::uint32_t{texel.a} << 24;
  }
  return pixels;
}

// One pixman image per quad, over the quad's texel window alone (padded at its edges, as the
// renderer clamps to the window), scaled by its transform so that its texel centres land where the
// renderer's do.
struct PixmanQuad {
  std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)> image{nullptr, &pixman_image_unref};
  FrameQuad quad;
};

PixmanQuad PixmanQuadOf(const FrameQuad& quad, std::vector<std::uint32_t>& premultiplied) {
  const int width = quad.source->width();
  std::uint32_t* window = premultiplied.data() + quad.texelY0 * width + quad.texelX0;
  PixmanQuad result;
  result.image.reset(pixman_image_create_bits(PIXMAN_a8b8g8r8, quad.texelX1 - quad.texelX0, quad.texelY1 - quad.texelY0,
                                              window, width * 4));
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_int_to_fixed(quad.texelX1 - quad.texelX0) / quad.width,
                              pixman_int_to_fixed(quad.texelY1 - quad.texelY0) / quad.height);
  pixman_image_set_transform(result.image.get(), &transform);
  pixman_image_set_filter(result.image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(result.image.get(), PIXMAN_REPEAT_PAD);
  result.quad = quad;
  return result;
}

double Seconds(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RenderGameFrame(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  const Plovix::Bench::GameFrameScene scene = Plovix::Bench::BuildGameFrameScene(host.GetEngine());
  host.Step();

  const std::vector<FrameQuad> quads =
      FrameQuads(scene.cellTexture->pixels(), scene.blockTexture->pixels(), scene.panelTexture->pixels());
  std::vector<std::uint32_t> cellPixels = Premultiplied(scene.cellTexture->pixels());
  std::vector<std::uint32_t> blockPixels = Premultiplied(scene.blockTexture->pixels());
  std::vector<std::uint32_t> panelPixels = Premultiplied(scene.panelTexture->pixels());
  std::vector<PixmanQuad> pixmanQuads;
  for (const FrameQuad& quad : quads) {
    std::vector<std::uint32_t>& pixels = quad.source == &scene.cellTexture->pixels()    ? cellPixels
                                         : quad.source == &scene.blockTexture->pixels() ? blockPixels
                                                                                        : panelPixels;
    pixmanQuads.push_back(PixmanQuadOf(quad, pixels));
  }
  stavo::PixelSurface screen(kWidth, kHeight);
  stavo::PixelSurface pixmanScreen(kWidth, kHeight);
  const std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)> pixmanTarget(
      pixman_image_create_bits(PIXMAN_x8b8g8r8, kWidth, kHeight, reinterpret_cast<std::uint32_t*>(pixmanScreen.data()),
                               pixmanScreen.pitch()),
      &pixman_image_unref);
  const auto wide = [](std::uint8_t channel) { return static_cast<std::uint16_t>(channel * 257); };
  const pixman_color_t background{wide(kBackground.r), wide(kBackground.g), wide(kBackground.b), 0xFFFF};
  const pixman_rectangle16_t whole{0, 0, kWidth, kHeight};
  double rendered = 0;
  double pixman = 0;
  for (auto _ : state) {
    pixman += Seconds([&] {
      pixman_image_fill_rectangles(PIXMAN_OP_SRC, pixmanTarget.get(), &background, 1, &whole);
      for (const PixmanQuad& piece : pixmanQuads) {
        pixman_image_composite32(PIXMAN_OP_OVER, piece.image.get(), nullptr, pixmanTarget.get(), 0, 0, 0, 0,
                                 piece.quad.x, piece.quad.y, piece.quad.width, piece.quad.height);
      }
      benchmark::DoNotOptimize(pixmanScreen.data());
    });
    const double time = Seconds([&] {
      stavo::RenderScreen(screen);
      // Written to, as far as the renderer knows: the next iteration draws the whole frame again rather
      // than finding the screen showing it already.
      benchmark::DoNotOptimize(screen.data());
    });
    rendered += time;
    state.SetIterationTime(time);
  }
  state.counters["pixman_ms"] = benchmark::Counter(1000 * pixman / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(rendered / pixman);
  state.counters["ratio_goal"] = benchmark::Counter(1.5);
}
BENCHMARK(RenderGameFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
