/*
 * Runs a start of the application in a forked child and drives it frame by frame. Assertion
 * failures recorded in the child stay in its memory, so its exit status carries the result and the
 * parent turns a bad status into a failure of its own. Inside the child, the constructor prepares
 * the clock, the ad SDK, the proxy variables and the configuration before it builds the host.
 * Taps, waits and checks then all work by stepping that host, and nothing in the application moves
 * on between steps except other threads.
 */
#include "Game/Shell/Startup/tests/ApplicationStart.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <typeinfo>

#include "Base/Object.h"
#include "Engine/Analytics/EngineAnalytics.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/StandInBannerScreen.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"
#include "Source/Framework/Core/App/TVApp.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SunsetDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"
#include "Source/Framework/Services/Store/IStore.h"

namespace Plovix::Shell::Testing {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Compliance = TovelGames::Framework::Services::Compliance;

// The shipped build has no debug console; debug builds create it with the first scene.
#ifdef PLOVIX_DEBUG_CONSOLE
constexpr bool kBuiltWithDebugConsole = true;
#else
constexpr bool kBuiltWithDebugConsole = false;
#endif
// The error lines a start logs by design when a back end does not answer.
const std::vector<std::string> kExpectedErrors = {"ULM Assignments fetch has failed or is not successful", "Qid Response Error"};

// If waitpid fails, status stays 0, which reads as an exit with code 0; the expectation is then
// what fails the test.
int WaitFor(pid_t child) {
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  return status;
}

}  // namespace

// Each line brings its own line break in front, so the list starts below the message it is
// appended to; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

namespace {

// The wait status of a child that ran `body` and then, unless `body` ended it, exited with `exitCode`
// (or 1 after a failed assertion).
int StatusOfChildRunning(const std::function<void()>& body, int exitCode) {
  // Output still buffered at the fork would be copied into the child and printed by both
  // processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    // -1 reads neither as an exit with 0 nor as a death by SIGKILL, so the caller's own
    // expectation fails too.
    return -1;
  }
  if (child == 0) {
    body();
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors copied from the parent, hence the flush
    // by hand before it. HasFailure also counts failures the test had recorded before the fork, so
    // once one child has failed, later children of the same test exit with 1 as well.
    _exit(::testing::Test::HasFailure() ? 1 : exitCode);
  }
  return WaitFor(child);
}

}  // namespace

void InFreshProcess(const std::function<void()>& body) {
  const int status = StatusOfChildRunning(body, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start in the child process failed";
}

void InProcessKilledByItsBody(const std::function<void()>& body) {
  // The exit code of 1 makes a body that returns normally look like a failed one; only death by
  // SIGKILL passes.
  const int status = StatusOfChildRunning(body, 1);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the start in the child process failed before it was killed";
}

void KillThisProcess() {
  // SIGKILL leaves no chance to write out buffers, so messages printed so far are flushed first.
  std::fflush(nullptr);
  if (::testing::Test::HasFailure()) _exit(1);
  kill(getpid(), SIGKILL);
  // Keeps the [[noreturn]] promise should kill ever return.
  _exit(1);
}

ApplicationStart::ApplicationStart(const std::filesystem::path& dataRoot, const sys::DateTime& now,
                                   const std::filesystem::path& assetRoot)
    : sunset_(Core::ServiceLocator::Instance()) {
  // The first scene's hooks read the clock while the host is being built.
  sys::WallClock::Override([ticks = now.Ticks()] { return ticks; });
  adSdk_->SetBannerScreen(std::make_shared<stavo::StandInBannerScreen>());
  const std::string proxy = "http://127.0.0.1:" + std::to_string(proxy_.Port());
  // Both spellings are set, replacing inherited values, and before the application is configured,
  // so that nothing started by it can pick up another proxy.
  for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) setenv(name, proxy.c_str(), 1);
  // A case's own back ends listen on the loopback address; everything else meets the proxy.
  setenv("no_proxy", "127.0.0.1", 1);
  // An inherited value could exempt further hosts from the proxy, and their requests would then
  // leave the machine uncounted.
  unsetenv("NO_PROXY");
  stavo::EngineConfig config = stavo::testing::TestConfig(dataRoot);
  if (!assetRoot.empty()) config.assetRoot = assetRoot;
  config.loadHooks = stavo::RegisteredLoadHooks();
  ConfigureApplication(config);
  host_ = std::make_unique<stavo::HeadlessHost>(std::move(config));
  // The host can take the time only once it exists; the override above covers the building, and
  // both use the same instant.
  host_->SetWallClock(now);
}

// The quit is only queued, so one more step lets the application handle it. The host goes while
// the clock is still overridden and while the proxy and the ad SDK still exist, so shut-down code
// sees the same time as the rest of the start.
ApplicationStart::~ApplicationStart() {
  host_->InjectQuit();
  host_->Step();
  host_.reset();
  sys::WallClock::Reset();
}

void ApplicationStart::LeaveOutTheSunsetDate() {
  using Keys = Compliance::ComplianceServiceConsts::Context;
  // A value that is no date stays in place of the one the start-up would write, and reads as none.
  Core::Context& context = Core::Context::GetInstance();
  context.CreateContext(Keys::Name);
  context.PutData(Keys::Name, Keys::KeySunsetNoticePhase2StartDate, sys::Object());
}

// Halfway between the corners in screen coordinates: (100, 40) and (300, 100) give (200, 70).
stavo::Vector2 ApplicationStart::MiddleOf(const stavo::Ref<stavo::Button>& button) {
  const stavo::ScreenRect rect = stavo::ScreenRectOf(*button->GetSceneObject().GetComponent<stavo::RectTransform>());
  return (rect.min + rect.max) * 0.5f;
}

stavo::Rgba8 ApplicationStart::DrawnAt(stavo::Vector2 point) {
  stavo::PixelSurface screen(stavo::Screen::width(), stavo::Screen::height());
  stavo::RenderScreen(screen);
  // Screen points count y from the bottom and surface rows from the top: on a screen 1920 high, y
  // = 70 is row 1849. The point must lie on the screen.
  return screen.at(static_cast<int>(point.x), screen.height() - 1 - static_cast<int>(point.y));
}

void ApplicationStart::Tap(const stavo::Ref<stavo::Button>& button) {
  ASSERT_TRUE(button);
  // Measured once, so the finger lifts where it went down even if the button moves in between.
  // Each phase gets its own step, so the press is handled in one frame and the release in the
  // next.
  const stavo::Vector2 middle = MiddleOf(button);
  host_->Input().QueueTouch(0, stavo::TouchPhase::Began, middle);
  host_->Step();
  host_->Input().QueueTouch(0, stavo::TouchPhase::Ended, middle);
  host_->Step();
}

void ApplicationStart::TapConsentPanel(const std::string& buttonName) {
  stavo::Ref<stavo::Button> button;
  AwaitInRealTime(
      [&] {
        const auto panel = host_->GetEngine().Find("UsercentricsScreen");
        if (!panel) return false;
        for (const auto& candidate : host_->GetEngine().FindObjectsOfType<stavo::Button>()) {
          const stavo::SceneObject& object = candidate->GetSceneObject();
          const stavo::Transform* parent = object.GetTransform().Parent();
          // Only a direct child of the panel counts, so a button of the same name elsewhere in the
          // scene is not tapped.
          if (object.Name() == buttonName && parent != nullptr && &parent->GetSceneObject() == panel.Get()) button = candidate;
        }
        return static_cast<bool>(button);
      });
  // The result of the wait is not used: button stays empty exactly when the wait ran out.
  ASSERT_TRUE(button) << "the consent panel with " << buttonName << " did not show";
  dialogs.push_back("consent panel");
  host_->RunFrames(2);
  Tap(button);
}

bool ApplicationStart::AwaitInRealTime(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  // Uses the steady clock because the wall clock is overridden and would not reach a deadline.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the deadline, so one that already holds costs no frame, and one
  // that comes true in the last step still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    host_->Step();
    // The pause gives worker threads time to run between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool ApplicationStart::AwaitMainMenu() {
  return AwaitInRealTime([] { return stavo::SceneManager::ActiveSceneName() == Game::Game::MainMenuScene; });
}

// A missing dialog gives false and no failure of its own, so the caller must assert the result.
bool ApplicationStart::AcceptTheTermsAndCloseTheFirstNotice() {
  namespace Compliance = TovelGames::Framework::Services::Compliance;
  auto* terms = AwaitDialog<Compliance::TOSDialogView>("terms");
  if (terms == nullptr) return false;
  Tap(terms->acceptButton);
  auto* notice = AwaitDialog<Compliance::SunsetDialogView>("phase-1 notice");
  if (notice == nullptr) return false;
  Tap(notice->closeButton);
  return true;
}

void ApplicationStart::AwaitGameFromPlay() {
  const auto menus = host_->GetEngine().FindObjectsOfType<Game::MainMenu>();
  // The main menu must already be loaded, as this does not wait for it.
  ASSERT_EQ(menus.size(), 1u);
  const stavo::Ref<stavo::Button> play = menus.front()->playButton;
  ASSERT_TRUE(play);
  host_->RunFrames(30);
  Tap(play);
  EXPECT_TRUE(AwaitInRealTime([] { return stavo::SceneManager::ActiveSceneName() == "Game"; }));
}

bool ApplicationStart::ShowsNoDialog(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Steps before looking, so a dialog that opens in the very next frame is seen. Views that
    // exist but are hidden do not count, and zero frames give true.
    host_->Step();
    for (const auto& view : host_->GetEngine().FindObjectsOfType<Compliance::ViewAbstract>()) {
      if (view->IsVisible()) return false;
    }
  }
  return true;
}

std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> ApplicationStart::Persistence() {
  return Core::ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Persistence::IPersistencyService>();
}

void ApplicationStart::ExpectStartedCompletely(Requests requests) {
  EXPECT_TRUE(AwaitMainMenu());
  EXPECT_TRUE(stavo::EventSystem::IsHandlingInput()) << "the main menu takes taps through the same event system";
  EXPECT_EQ(static_cast<bool>(host_->GetEngine().Find("DebugConsole")), kBuiltWithDebugConsole);
  EXPECT_TRUE(Core::App::TVApp::Initialized());
  EXPECT_TRUE(Core::ServiceLocator::Instance().IsServiceStarted(&typeid(TovelGames::Framework::Services::Store::IStore)));
  // Only RefusedLocally lets requests reach the proxy. The message reads the first request only
  // when the expectation fails, so front() is not called on an empty list.
  if (requests != Requests::RefusedLocally) {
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
    // The known errors are excused for None and RefusedLocally but not when local back ends
    // answer. They match as part of a line, so the log's prefix does not matter.
    const bool expected =
        requests != Requests::AnsweredLocally &&
        std::any_of(kExpectedErrors.begin(), kExpectedErrors.end(),
                    [&](const std::string& known) { return line.find(known) != std::string::npos; });
    EXPECT_TRUE(expected) << line;
  }
}

}  // namespace Plovix::Shell::Testing
