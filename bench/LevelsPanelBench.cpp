// Opening the main menu's levels panel for a player past level 60, who gets all 99 level buttons: the
// panel's rebuild at will-appear (the old buttons destroyed, 99 made from the scene's template), the
// frame that lays the grid out, and that frame drawn at 1080 × 1920 by the software renderer. The panel
// is the scene's own (the "MainMenu" scene's levels builder) over the real level, settings and text
// services. `frame_share` is the time over the 16.7 ms of one frame at 60 frames a second.

#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Levels/LevelStore.h"
#include "Game/Core/Menus/LevelButton.h"
#include "Game/Core/Menus/LevelsMenu.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Game/Scenes/MainMenuScreenParts.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Localization/LocalizationProvider.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Settings/SettingsProvider.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace {

namespace Core = TovelGames::Framework::Core;
namespace Svc = TovelGames::Framework::Services;
using namespace Plovix;

constexpr double kFrameMilliseconds = 1000.0 / 60;
// Far past level 60, where the panel stops growing.
constexpr std::int32_t kExperience = 50'000'000;

void LevelsPanelOpenedWith99Buttons(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  {
    stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
    stavo::Engine& engine = host.GetEngine();
    const auto persistence = Svc::Persistence::Testing::NewPreferencesPersistence();
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Svc::Persistence::IPersistencyService>(persistence)
            .Add<Svc::Settings::ISettings<Svc::Settings::SettingsType>>(std::make_shared<Shell::SettingsProvider>())
            .Add<Svc::Localization::ILocalization<Core::Infra::Language>>(std::make_shared<Shell::LocalizationProvider>(
                std::vector<Core::Infra::Language>{Core::Infra::Language::EN})));
    persistence->SetInt(Game::LevelStore::EXPERIENCE_KEY, kExperience, false);
    Shell::PlovixServiceProvider::Bind<Game::LevelManager>(std::make_shared<Game::LevelManager>());

    // The levels panel and the main menu's levels button it grows out of; the menu itself stays asleep.
    stavo::SceneObject& canvas = Scenes::Ui::Canvas(*engine.CreateObject("MainMenuCanvas"));
    stavo::SceneObject& menus = Scenes::Ui::Panel(canvas, "MainMenu", Scenes::Ui::Fill());
    stavo::SceneObject& mainObject = Scenes::Ui::Panel(menus, "Main", Scenes::Ui::Fill());
    mainObject.SetActive(false);
    const auto main = mainObject.AddComponent<Game::MainMenu>();
    main->LevelsButton = Scenes::Ui::Button(menus, "LevelsButton", Scenes::Ui::At({0.5f, 0}, {-380, 430}, {170, 170}));
    Scenes::MainMenuParts::BuildLevels(menus, main);
    const auto panel = menus.GetComponentInChildren<Game::LevelsMenu>(true);
    panel->GetSceneObject().SetActive(true);
    host.Step();

    const stavo::ScreenFacts screen = engine.GetScreen();
    stavo::PixelSurface pixels(screen.width, screen.height);
    for (auto _ : state) {
      panel->OnMenuWillAppear();
      host.Step();
      stavo::RenderScreen(pixels);
      benchmark::DoNotOptimize(pixels.at(screen.width / 2, screen.height / 2));
    }
    const auto buttons = panel->GetSceneObject().GetComponentsInChildren<Game::LevelButton>();
    if (buttons.size() != 99) state.SkipWithError("The panel did not hold 99 level buttons.");
    state.counters["buttons"] = static_cast<double>(buttons.size());
    state.counters["frame_share"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (kFrameMilliseconds / 1000), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Shell::PlovixServiceProvider::UnBind<Game::LevelManager>();
    Shell::PlovixServiceProvider::Destroy();
    Shell::ServiceProvider::Destroy();
  }
}
BENCHMARK(LevelsPanelOpenedWith99Buttons)->Unit(benchmark::kMillisecond);

}  // namespace
