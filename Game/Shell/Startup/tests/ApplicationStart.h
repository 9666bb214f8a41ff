#pragma once
// The application's real start-up, in-process, for the end-to-end cases: the engine configured as
// App/main configures it (with the desktop's native ad SDK), on a given data folder, the wall clock
// fixed (and advanced by the case), taps played where the dialogs draw their buttons. The framework starts once per process, so every start
// runs in a child forked from the untouched test process; a later start of the same install is another
// child over the same data folder. Every request the HTTP stack would send to a host that is not the
// loopback address goes to a local proxy on 127.0.0.1, which counts it and refuses it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/UI/Button.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell::Testing {

// A day before the sunset's first phase, when the game still asks for every answer.
inline const sys::DateTime kBeforeTheSunset(2025, 1, 15, 9, 0, 0, 0, sys::DateTimeKind::Utc);

// Lines for a failure message, one an indented line.
std::string Joined(const std::vector<std::string>& lines);

// Runs `body` in a child process and expects it to end without a failed assertion.
void InFreshProcess(const std::function<void()>& body);
// Runs `body` in a child process, which `body` ends with KillThisProcess(); a body that returns instead
// (after a failed assertion) fails the test.
void InProcessKilledByItsBody(const std::function<void()>& body);
// Ends the calling process with SIGKILL at once, as a phone ends an app: no destructor, flush or
// shut-down runs. After a failed assertion it exits with a failure instead.
[[noreturn]] void KillThisProcess();

// One start of the application in the calling (child) process.
class ApplicationStart {
 public:
  // As shipped unless `assetRoot` names another asset folder (one whose deployment settings point the
  // back ends at local servers).
  ApplicationStart(const std::filesystem::path& dataRoot, const sys::DateTime& now,
                   const std::filesystem::path& assetRoot = {});
  ~ApplicationStart();
  ApplicationStart(const ApplicationStart&) = delete;
  ApplicationStart& operator=(const ApplicationStart&) = delete;

  // Before a start: its settings context holds no sunset date (the sunset state is None).
  static void LeaveOutTheSunsetDate();

  stavo::HeadlessHost& Host() { return *host_; }
  // The desktop's native ad SDK, its call log and its scripts.
  stavo::testing::InstalledNativeAdSdk& AdSdk() { return adSdk_; }

  // Waits for the dialog whose view is TView to be on screen and notes it under `name`: over `frames`
  // frames, or by default for as long as a loaded machine may take to answer the requests before it.
  template <class TView>
  TView* AwaitDialog(const std::string& name, std::optional<int> frames = std::nullopt) {
    TView* shown = nullptr;
    const auto found = [&] {
      for (const auto& view : host_->GetEngine().FindObjectsOfType<TView>()) {
        if (view->IsVisible()) shown = view.Get();
      }
      return shown != nullptr;
    };
    if (frames) {
      host_->RunUntil(found, *frames);
    } else {
      AwaitInRealTime(found);
    }
    if (shown != nullptr) dialogs.push_back(name);
    return shown;
  }

  // The middle of the button as the screen shows it.
  static stavo::Vector2 MiddleOf(const stavo::Ref<stavo::Button>& button);
  // The colour the screen shows at a point, as the window would draw it now.
  static stavo::Rgba8 DrawnAt(stavo::Vector2 point);
  // A finger put down and lifted on the middle of the button.
  void Tap(const stavo::Ref<stavo::Button>& button);
  // The consent-management stand-in's own panel, answered with the button of that name.
  void TapConsentPanel(const std::string& buttonName);

  // Runs frames, a millisecond apart, until `done` holds or `timeout` has passed: for what other threads
  // do at their own pace (the analytics worker's uploads).
  bool AwaitInRealTime(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
  bool AwaitMainMenu();
  // A first start before the sunset answered as most players do: the terms accepted, then the sunset's
  // first notice closed; false when either dialog does not show.
  bool AcceptTheTermsAndCloseTheFirstNotice();
  // Play, tapped where the main menu draws it, opens the game.
  void AwaitGameFromPlay();
  // The application shows no compliance dialog for a while.
  bool ShowsNoDialog(int frames);

  static std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> Persistence();

  // As shipped and in phase 2 nothing is sent at all; before the sunset the back ends are asked: the
  // local proxy refuses every request, or the case's local back ends answer them.
  enum class Requests { None, RefusedLocally, AnsweredLocally };
  // The main menu is up, the framework and the game-level services have started, the engine's
  // analytics was held back before the first scene and resumed, and the log holds no Fatal line and no
  // Error line but those a start logs by design.
  void ExpectStartedCompletely(Requests requests = Requests::None);

  // The names given to AwaitDialog, in the order the dialogs showed.
  std::vector<std::string> dialogs;

 private:
  // The sunset state as a fresh process computes it, from this start's persistence: the in-process tests
  // that ran before the fork may have settled the process's own.
  TovelGames::Framework::Services::Compliance::Testing::SunsetActivationTesting sunset_;
  stavo::ConsoleCapture console_;
  stavo::testing::LocalHttpServer proxy_;
  // The native ad SDK the desktop build installs, drawing its banners as the desktop does.
  stavo::testing::InstalledNativeAdSdk adSdk_{stavo::NativeAdSdkStandIn::DesktopSettings()};
  std::unique_ptr<stavo::HeadlessHost> host_;
};

}  // namespace Plovix::Shell::Testing
