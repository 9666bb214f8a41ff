// A screen of 30 static labels drawn every frame, against rasterising the same texts with TTF each frame
// (what a label without its glyph and layout caches would pay). The goal: well under 1 ms a frame.

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Rendering/DrawTarget.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/Fonts/FontFiles.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/TextLabel.h"

namespace {

// Two benchmarks share this count and LabelText, so one iteration of either handles the same 30
// strings at size 24. The first builds its labels once through the engine and then times direct
// Draw calls into one surface, with no host step inside the loop. The second calls SDL_ttf itself
// and keeps only the open font between texts.
constexpr int kLabels = 30;

// Index 0 gives "Level 1: 1,250 coins"; the number makes each label's text different.
std::string LabelText(int index) { return "Level " + std::to_string(index + 1) + ": 1,250 coins"; }

void ThirtyStaticLabels(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  std::vector<stavo::Ref<stavo::TextLabel>> labels;
  for (int index = 0; index < kLabels; ++index) {
    stavo::SceneObject& object = *host.GetEngine().CreateObject("Label");
    auto rect = object.AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    // Two columns of 15 rows: index 29 lands at x = 420, y = 20 + 14 * 38 = 552, so its 360 by 36
    // box ends at 780 and 588, inside the 800 by 600 surface.
    rect->SetAnchoredPosition({static_cast<float>(20 + (index % 2) * 400), static_cast<float>(20 + (index / 2) * 38)});
    rect->SetSizeDelta({360, 36});
    auto label = object.AddComponent<stavo::TextLabel>();
    label->SetFontSize(24);
    label->SetText(LabelText(index));
    labels.push_back(label);
  }
  stavo::PixelSurface surface(800, 600);
  stavo::SurfaceTarget target(surface);
  for (auto _ : state) {
    for (const auto& label : labels) {
      // The rectangle is looked up anew for each draw, so that cost is part of the measured time.
      stavo::UIDrawContext context{target, stavo::ScreenRectOf(*label->GetSceneObject().GetComponent<stavo::RectTransform>()),
                                   {{0, 0}, {800, 600}}};
      label->Draw(context);
    }
    benchmark::DoNotOptimize(surface.data());
  }
}
BENCHMARK(ThirtyStaticLabels)->Unit(benchmark::kMicrosecond);

void ThirtyTextsRasterisedByTtf(benchmark::State& state) {
  const auto file = stavo::FindFontFile("DejaVuSans.ttf");
  if (!file || TTF_Init() != 0) {
    state.SkipWithError("no font");
    return;
  }
  TTF_Font* font = TTF_OpenFont(file->c_str(), 24);
  for (auto _ : state) {
    for (int index = 0; index < kLabels; ++index) {
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, LabelText(index).c_str(), SDL_Color{255, 255, 255, 255});
      benchmark::DoNotOptimize(rendered);
      // The caller owns each rendered surface; freeing it here stops 30 from piling up per
      // iteration.
      SDL_FreeSurface(rendered);
    }
  }
  // The font has to be closed while the library is still initialised.
  TTF_CloseFont(font);
  TTF_Quit();
}
BENCHMARK(ThirtyTextsRasterisedByTtf)->Unit(benchmark::kMicrosecond);

}  // namespace
