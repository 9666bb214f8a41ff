// The application's real start-up, in-process: the engine configured as App/main configures it, on a
// fresh data folder, the wall clock fixed, taps played on the dialogs' buttons. The framework starts once
// per process, so every start runs in a child forked from this untouched process; a second start of the
// same install is a second child over the same data folder. Every request the HTTP stack would send goes
// to a local proxy on 127.0.0.1, which counts it and refuses it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Analytics/EngineAnalytics.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Engine/Testing/LocalHttpServer.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"
#include "Source/Framework/Core/App/TVApp.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SunsetDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/Store/IStore.h"

namespace Plovix::Shell {
namespace {

namespace Compliance = TovelGames::Framework::Services::Compliance;
using Compliance::ComplianceServiceConsts;

// Today as the shipped settings see it: past the sunset's phase-2 date.
const sys::DateTime kToday(2026, 12, 27, 9, 0, 0, 0, sys::DateTimeKind::Utc);
constexpr int kFrameGuard = 600;
// The shipped build has no debug console; debug builds create it with the first scene.
#ifdef PLOVIX_DEBUG_CONSOLE
constexpr bool kBuiltWithDebugConsole = true;
#else
constexpr bool kBuiltWithDebugConsole = false;
#endif
// The error lines a start without a back end logs by design.
const std::vector<std::string> kExpectedErrors = {"ULM Assignments fetch has failed or is not successful", "Qid Response Error"};
// Before the sunset the advertising service starts too, and the ad decision engine is not built.
const std::string kNoAdEngineError = "QADEManager is not available";

// Runs `body` in a child process and expects it to end without a failed assertion.
void InFreshProcess(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start in the child process failed";
}

// One start of the application in the calling (child) process.
class ApplicationStart {
 public:
  ApplicationStart(const std::filesystem::path& dataRoot, const sys::DateTime& now) {
    sys::WallClock::Override([ticks = now.Ticks()] { return ticks; });
    const std::string proxy = "http://127.0.0.1:" + std::to_string(proxy_.Port());
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) setenv(name, proxy.c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    stavo::EngineConfig config = stavo::testing::TestConfig(dataRoot);
    config.loadHooks = stavo::RegisteredLoadHooks();
    ConfigureApplication(config);
    host_ = std::make_unique<stavo::HeadlessHost>(std::move(config));
  }
  ~ApplicationStart() {
    host_->InjectQuit();
    host_->Step();
    host_.reset();
    sys::WallClock::Reset();
  }

  stavo::HeadlessHost& Host() { return *host_; }

  // Waits for the dialog whose view is TView to be on screen and notes it.
  template <class TView>
  TView* AwaitDialog(const std::string& name) {
    TView* shown = nullptr;
    host_->RunUntil(
        [&] {
          for (const auto& view : host_->GetEngine().FindObjectsOfType<TView>()) {
            if (view->IsVisible()) shown = view.Get();
          }
          return shown != nullptr;
        },
        kFrameGuard);
    if (shown != nullptr) dialogs.push_back(name);
    return shown;
  }

  // A finger put down and lifted on the middle of the button.
  static stavo::Vector2 MiddleOf(const stavo::Ref<stavo::Button>& button) {
    const stavo::ScreenRect rect = stavo::ScreenRectOf(*button->GetSceneObject().GetComponent<stavo::RectTransform>());
    return (rect.min + rect.max) * 0.5f;
  }

  // The colour the screen shows at a point, as the window would draw it now.
  static stavo::Rgba8 DrawnAt(stavo::Vector2 point) {
    stavo::PixelSurface screen(stavo::Screen::width(), stavo::Screen::height());
    stavo::RenderScreen(screen);
    return screen.at(static_cast<int>(point.x), screen.height() - 1 - static_cast<int>(point.y));
  }

  void Tap(const stavo::Ref<stavo::Button>& button) {
    const stavo::Vector2 middle = MiddleOf(button);
    host_->Input().QueueTouch(0, stavo::TouchPhase::Began, middle);
    host_->Step();
    host_->Input().QueueTouch(0, stavo::TouchPhase::Ended, middle);
    host_->Step();
  }

  // Play, tapped where the main menu draws it, opens the game.
  void AwaitGameFromPlay() {
    const auto menus = host_->GetEngine().FindObjectsOfType<Game::MainMenu>();
    ASSERT_EQ(menus.size(), 1u);
    const stavo::Ref<stavo::Button> play = menus.front()->playButton;
    ASSERT_TRUE(play);
    host_->RunFrames(30);
    Tap(play);
    EXPECT_TRUE(host_->RunUntil([] { return stavo::SceneManager::ActiveSceneName() == "Game"; }, kFrameGuard));
  }

  bool AwaitMainMenu() {
    return host_->RunUntil([] { return stavo::SceneManager::ActiveSceneName() == Game::Game::MainMenuScene; }, kFrameGuard);
  }

  // The application shows no compliance dialog for a while.
  bool ShowsNoDialog(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      host_->Step();
      for (const auto& view : host_->GetEngine().FindObjectsOfType<Compliance::ViewAbstract>()) {
        if (view->IsVisible()) return false;
      }
    }
    return true;
  }

  static std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> Persistence() {
    return TovelGames::Framework::Core::ServiceLocator::Instance()
        .GetService<TovelGames::Framework::Services::Persistence::IPersistencyService>();
  }

  // As shipped and in phase 2 nothing is sent at all; before the sunset the back ends are asked and the
  // local proxy refuses every request.
  enum class Requests { None, RefusedLocally };

  void ExpectStartedCompletely(Requests requests = Requests::None) {
    EXPECT_TRUE(AwaitMainMenu());
    EXPECT_TRUE(stavo::EventSystem::IsHandlingInput()) << "the main menu takes taps through the same event system";
    EXPECT_EQ(static_cast<bool>(host_->GetEngine().Find("DebugConsole")), kBuiltWithDebugConsole);
    EXPECT_TRUE(TovelGames::Framework::Core::App::TVApp::Initialized());
    EXPECT_TRUE(TovelGames::Framework::Core::ServiceLocator::Instance().IsServiceStarted(
        &typeid(TovelGames::Framework::Services::Store::IStore)));
    if (requests == Requests::None) {
      EXPECT_TRUE(proxy_.Requests().empty()) << proxy_.Requests().front().target;
    }
    // The engine's analytics is held back before the first scene and resumed by the tracking choice.
    const stavo::EngineAnalytics::Switches analytics = stavo::EngineAnalytics::Current();
    EXPECT_FALSE(analytics.initializeOnStartup);
    EXPECT_TRUE(analytics.initialized);
    const std::vector<std::string> lines = console_.Texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Disabling Stavo Analytics before Scene load."), lines.end());
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("] [F] ["), std::string::npos) << line;
      if (line.find("] [E] [") == std::string::npos) continue;
      const bool expected =
          std::any_of(kExpectedErrors.begin(), kExpectedErrors.end(),
                      [&](const std::string& known) { return line.find(known) != std::string::npos; }) ||
          (requests == Requests::RefusedLocally && line.find(kNoAdEngineError) != std::string::npos);
      EXPECT_TRUE(expected) << line;
    }
  }

  std::vector<std::string> dialogs;

 private:
  stavo::ConsoleCapture console_;
  stavo::testing::LocalHttpServer proxy_;
  std::unique_ptr<stavo::HeadlessHost> host_;
};

class ApplicationStartTest : public ::testing::Test {
 protected:
  stavo::testing::TemporaryFolder folder_;
};

// As shipped, today: the terms, then the phase-2 notice on the first start; the notice alone on every
// later one; the main menu opens once it is closed.
TEST_F(ApplicationStartTest, AsShippedTheFirstStartAsksForTheTermsThenShowsTheClosingNoticeAndLaterStartsOnlyTheNotice) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kToday);
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    start.Tap(terms->acceptButton);
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-2 notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(stavo::SceneManager::ActiveSceneName(), Game::Game::MainMenuScene);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely();
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"terms", "phase-2 notice"}));
    const auto persistence = ApplicationStart::Persistence();
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencySunsetPhase2, false));
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyDataPolicyTermsOfServicesStatus, false));
  });

  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kToday);
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-2 notice");
    ASSERT_NE(notice, nullptr);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely();
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"phase-2 notice"}));
  });
}

// Before the sunset's phase-2 date, offline as far as the back ends go: the terms, then the first
// notice of the sunset, then the main menu; phase 2 is not stored.
TEST_F(ApplicationStartTest, BeforeTheSunsetTheFirstStartAsksForTheTermsThenShowsTheFirstNotice) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), sys::DateTime(2025, 1, 15, 9, 0, 0, 0, sys::DateTimeKind::Utc));
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    start.Tap(terms->acceptButton);
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-1 notice");
    ASSERT_NE(notice, nullptr);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely(ApplicationStart::Requests::RefusedLocally);
    EXPECT_EQ(start.dialogs, (std::vector<std::string>{"terms", "phase-1 notice"}));
    const auto persistence = ApplicationStart::Persistence();
    EXPECT_FALSE(persistence->GetBool(ComplianceServiceConsts::PersistencySunsetPhase2, false));
    EXPECT_TRUE(persistence->GetBool(ComplianceServiceConsts::PersistencyDataPolicyTermsOfServicesStatus, false));
  });
}

// Where the terms' accept button and the notice's close control are drawn (the green button, the
// dark close glyph on the white panel), a tap reaches them.
TEST_F(ApplicationStartTest, TheAcceptButtonAndTheCloseControlTakeTapsWhereTheyAreDrawn) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kToday);
    auto* terms = start.AwaitDialog<Compliance::TOSDialogView>("terms");
    ASSERT_NE(terms, nullptr);
    const stavo::Rgba8 accept = ApplicationStart::DrawnAt(ApplicationStart::MiddleOf(terms->acceptButton));
    EXPECT_GT(accept.g, accept.r + 40);
    EXPECT_GT(accept.g, accept.b + 40);
    start.Tap(terms->acceptButton);
    auto* notice = start.AwaitDialog<Compliance::SunsetDialogView>("phase-2 notice");
    ASSERT_NE(notice, nullptr);
    const stavo::Rgba8 close = ApplicationStart::DrawnAt(ApplicationStart::MiddleOf(notice->closeButton));
    EXPECT_GT(close.r, 40);  // neither the dimmed backdrop
    EXPECT_LT(close.r, 160);  // nor the white panel
    EXPECT_LT(close.g, 160);
    start.Tap(notice->closeButton);
    start.ExpectStartedCompletely();
    start.AwaitGameFromPlay();
  });
}

}  // namespace
}  // namespace Plovix::Shell
