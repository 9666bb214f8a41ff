// The window's life as the game hears it: pause and focus in a phone's order, the quit sequence when the
// window closes, and a headless fallback when there is no display.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "DesktopTest.h"
#include "Engine/Desktop/DesktopError.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DesktopLifecycleTest : public DesktopTest {
 protected:
  // The recorder lives in the engine that the base constructor started; calling StartHost
  // afterwards would replace that engine and the recorder with it.
  DesktopLifecycleTest() { Host().GetEngine().CreateObject("game")->AddComponent<Recorder>(journal_, "game"); }

  // The pause, focus and quit callbacks of the frames run since the last call.
  Journal Heard() {
    // Keeps the matching entries in the order they came and then empties the whole journal, so the
    // entries left out are gone too and the next call starts afresh.
    Journal heard;
    for (const auto& entry : journal_) {
      if (entry.find("Pause") != std::string::npos || entry.find("Focus") != std::string::npos ||
          entry.find("Quit") != std::string::npos) {
        heard.push_back(entry);
      }
    }
    journal_.clear();
    return heard;
  }

  Journal journal_;
};

TEST_F(DesktopLifecycleTest, FocusLossPausesAfterTheFocusAndTheReturnResumesBeforeIt) {
  RunFrame();
  // Drops whatever the first frame reported, so that the expectations below see just what the
  // pushed events cause.
  Heard();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  RunFrame();
  EXPECT_THAT(Heard(), ElementsAre("game.Focus(false)", "game.Pause(true)"));

  // The window still lacks focus after being restored, and that alone keeps the game paused, so
  // neither event may reach it.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  RunFrame();
  EXPECT_THAT(Heard(), IsEmpty()) << "still paused, and said once";

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // A repeated gain changes nothing: the two events give one Pause(false) and one Focus(true).
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  RunFrame();
  EXPECT_THAT(Heard(), ElementsAre("game.Pause(false)", "game.Focus(true)"));
}

TEST_F(DesktopLifecycleTest, MinimisingPausesAndRestoringResumes) {
  // No focus event is pushed here, so the pause comes without a focus callback.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  RunFrame();
  EXPECT_THAT(Heard(), ElementsAre("game.Pause(true)"));
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  RunFrame();
  EXPECT_THAT(Heard(), ElementsAre("game.Pause(false)"));
}

TEST_F(DesktopLifecycleTest, ClosingTheWindowRunsTheQuitSequenceAndTheNextStartFindsThePreferences) {
  Host().GetEngine().Preferences().SetInt("highscore", 4200);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  // The close takes effect in the first frame, so one of the ten frames asked for is run.
  EXPECT_EQ(Host().Run(10), 1);
  EXPECT_TRUE(Host().GetEngine().HasQuit());
  EXPECT_THAT(Heard(), ElementsAre("game.Quit"));
  // The first host is gone before the second starts on the same folder, so 4200 has to come from
  // what the first one left there.
  host_.reset();

  HeadlessHost next(TestConfig(folder_.Path()));
  EXPECT_EQ(next.GetEngine().Preferences().GetInt("highscore"), 4200);
}

TEST(DesktopHostTest, WithoutAWorkingVideoDriverTheHostRefusesToStartAndLeavesNoEngine) {
  TemporaryFolder folder;
  ScopedVariable driver("SDL_VIDEODRIVER", "no-such-driver");
  EXPECT_THROW(DesktopHost(TestConfig(folder.Path())), DesktopError);
  // The constructor threw, so no host exists to clean up; an engine left behind here would leak
  // into later tests.
  EXPECT_FALSE(Engine::Exists());
}

TEST(DesktopHostTest, WithoutADisplaySdlsInvisibleFallbackIsNoWindow) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a graphics device may give SDL a console display";
  TemporaryFolder folder;
  // With no driver named, SDL picks one itself, and without the two display variables it finds
  // neither an X server nor a Wayland compositor.
  ScopedVariable driver("SDL_VIDEODRIVER", std::nullopt);
  ScopedVariable x11("DISPLAY", std::nullopt);
  ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
  // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
  try {
    DesktopHost host(TestConfig(folder.Path()));
    ADD_FAILURE() << "a window opened without a display";
  } catch (const DesktopError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("no display"));
  }
}

}  // namespace
}  // namespace stavo::testing
