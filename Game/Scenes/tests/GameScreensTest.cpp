// The game scene's own screens as the player meets them: pausing, the level bar, the game-over
// screen's explanations, its share entries and shares.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Share/ShareSheet.h"
#include "Engine/Storage/PreferencesStore.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Menus/PauseMenu.h"
#include "Game/Core/Menus/ShareMergePanel.h"
#include "Game/Scenes/tests/FrameColours.h"
#include "Game/Scenes/tests/GameTestScene.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Store/StarterPackController.h"
#include "Game/Shell/Store/StarterPackDate.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Settings/SettingsType.h"
#include "Game/Shell/Widgets/ButtonAudio.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"

namespace Plovix::Game::GameTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::HasSubstr;
using Shell::MenuSystem::MenuType;

class GameScreensTest : public GameTestScene {
 protected:
  // PlayedBefore comes before LoadGame because a game loaded for a new player starts the guided
  // tutorial, which restricts what can be played and saves nothing.
  GameScreensTest() {
    stavo::ShareSheetStandIn::Instance().Reset();
    PlayedBefore();
    LoadGame(Mode::Normal);
  }
  ~GameScreensTest() override { stavo::ShareSheetStandIn::Instance().Reset(); }

  // Waits in host frames and not in game time, so it also works while a popup or the pause menu
  // holds the time scale at 0. The limit of 120 frames is two seconds at 60 frames a second.
  void Settle() { Host().RunUntil([this] { return !screens->isPresenting(); }, 120); }
  // A queued key is only handled once frames run; Settle then waits for the transition the key
  // started. It asks the game scene's stack, so use this only where the key does not leave the
  // scene.
  void PressBack() {
    Host().Input().QueueKeyPress(stavo::KeyCode::Escape);
    Host().RunFrames(2);
    Settle();
  }
  std::shared_ptr<LevelManager> Levels() const { return Shell::PlovixServiceProvider::GetService<LevelManager>(); }
  // Where the player sees the level bar's marker, in pixels from the screen's left edge.
  float MarkerX() const {
    // The middle of the marker's rectangle: edges at 300 and 340 give 320. Only differences
    // between readings matter to the tests, not the absolute position.
    const stavo::ScreenRect marker = stavo::ScreenRectOf(*hud->ScoreObject->GetComponent<stavo::RectTransform>());
    return (marker.min.x + marker.max.x) / 2;
  }
  float BarLeft() const { return stavo::ScreenRectOf(*hud->ProgressBarObject->GetComponent<stavo::RectTransform>()).min.x; }
  // Ends the game by its message instead of filling the board, so a test that has played nothing
  // gets a result without merges. A failed ASSERT leaves only this helper; the calling test still
  // goes on to its next line.
  void EndTheGame() {
    Shell::PlovixServiceProvider::GetService<MessageBus>()->Publish(MessageBus::Event(MessageBus::Topic::GAME_END, {}));
    Settle();
    ASSERT_EQ(ActiveScreen(), MenuType::GameOver);
  }
  // Counts the pages switched on by their own flag. A page can exist in the list before it is
  // shown, so the size of the list alone would not tell when the view is ready.
  std::size_t ShownPages() const {
    const auto& pages = gameOver->sharePanel->shareContents();
    return static_cast<std::size_t>(std::count_if(pages.begin(), pages.end(), [](const auto& page) {
      return page->GetSceneObject().ActiveSelf();
    }));
  }
  // A finger drawn across the screen by `dx` pixels, lifted, and the view given time to settle.
  void Swipe(stavo::Vector2 from, float dx) {
    // A negative dx moves the finger left. The finger rests for a frame at the end of its glide
    // before it lifts, so the release happens at the full distance; the 60 frames after it give
    // the view a second to come to rest on a page.
    TouchScript swipe;
    swipe.Down(0, TouchPoint::Screen(from.x, from.y)).Frame().Glide(0, TouchPoint::Screen(from.x + dx, from.y), 12);
    swipe.Hold(1).Frame().Up(0).Hold(1);
    swipe.Play(Host());
    Host().RunFrames(60);
  }
  // Compares the event's name alone and ignores its parameters, so two explanations reported under
  // the same name count as two.
  std::size_t Tracked(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
  }
};

// The same key does two things depending on the top of the stack: over a popup it closes the
// popup, and on the head-up display it pauses. The ignored pause request comes first, while the
// popup is still there to block it.
TEST_F(GameScreensTest, TheBackKeyPausesFromTheHudOnlyAndNeverUnderAPopup) {
  screens->PresentMenu(MenuType::MTutorialPopup);
  Settle();
  hud->OnPause();
  Settle();
  EXPECT_EQ(ActiveScreen(), MenuType::MTutorialPopup) << "a pause request under a popup is ignored";

  PressBack();
  EXPECT_EQ(ActiveScreen(), MenuType::InGame) << "the back key closed the popup";
  PressBack();
  EXPECT_EQ(ActiveScreen(), MenuType::Pause);
  EXPECT_EQ(stavo::Time::timeScale(), 0) << "the game stands still behind the pause menu";
  scene.screens.pause->OnPlay();
  Settle();
  EXPECT_EQ(ActiveScreen(), MenuType::InGame);
  EXPECT_EQ(stavo::Time::timeScale(), 1);
}

// The head-up display's starter-pack button follows the main menu's offer: after the third game, within
// its window, never for a coin-doubler owner, and without using up the game's own one opening.
TEST_F(GameScreensTest, TheHudsStarterPackButtonShowsOnlyWhileTheMainMenuWouldOfferThePack) {
  // One row of the offer's rules. An empty windowOpenedHoursAgo means that the window has never
  // been opened; the 47 and 49 hour rows lie on either side of its end, far enough from it that
  // the test's own running time cannot tip them over.
  struct Case {
    const char* name;
    int gamesEnded;
    std::optional<double> windowOpenedHoursAgo;
    bool ownsCoinDoubler;
    bool shown;
  };
  for (const Case& offer : {Case{"too early", 2, std::nullopt, false, false}, Case{"eligible", 3, std::nullopt, false, true},
                            Case{"within the window", 3, 47.0, false, true}, Case{"window over", 3, 49.0, false, false},
                            Case{"doubler owned", 3, std::nullopt, true, false}}) {
    SCOPED_TRACE(offer.name);
    // Stored values survive a reload, so each row writes or removes all of them. Without the
    // removals the last row would inherit the 49 hour old opening from the row before and hide the
    // button for that reason, not because the doubler is owned.
    Db()->SetInt(Shell::StarterPackController::game_starter_counter, 0, true);
    Db()->SetInt(Shell::StarterPackController::GameEndCountKey, offer.gamesEnded, true);
    Db()->Remove(Shell::StarterPackController::TimeSettedKey);
    Db()->Remove(Shell::StarterPackController::FIRST_TIME);
    if (offer.windowOpenedHoursAgo) {
      // The opening is moved into the past from the current UTC time: 47 hours become -169200
      // seconds. The time and the flag that says it was set are stored together.
      const sys::DateTime opened = sys::DateTime::UtcNow() + sys::TimeSpan::FromSeconds(-*offer.windowOpenedHoursAgo * 3600);
      Db()->SetString(Shell::StarterPackController::FIRST_TIME, Shell::StarterPackDate::ToStoredText(opened), true);
      Db()->SetBool(Shell::StarterPackController::TimeSettedKey, true, true);
    }
    // The row's ownership and stored values must be in place before the scene loads, since the
    // button is judged straight after loading, with no further frames or events.
    ON_CALL(*store, hasCoinDoubler()).WillByDefault(::testing::Return(offer.ownsCoinDoubler));
    LoadGame(Mode::Normal);

    stavo::Ref<stavo::Button> button;
    // The search includes inactive objects, because in the rows where the pack is not offered the
    // button still exists and is only hidden. Leaving them out would fail the ASSERT below instead
    // of checking the visibility.
    for (const auto& candidate : hud->GetSceneObject().GetComponentsInChildren<stavo::Button>(true)) {
      if (candidate->GetSceneObject().Name() == "StarterPack") button = candidate;
    }
    ASSERT_TRUE(button);
    // ActiveInHierarchy also takes the parents into account, so a button switched on under a
    // hidden parent does not count as shown.
    EXPECT_EQ(button->GetSceneObject().ActiveInHierarchy(), offer.shown);
    EXPECT_FALSE(Db()->GetBool("opened_starter_inGame", false));
  }
}

// The head-up display's buttons click as the menu's do, and so do the share pages made at the game's end.
TEST_F(GameScreensTest, EveryButtonOfTheGameSceneAndOfItsSharePagesPlaysAClick) {
  // The expectation is verified and cleared straight after the pause button's click, so the sound
  // has to come from that click and not from a later one in the test.
  EXPECT_CALL(*audio, PlayEffect(std::string_view("CLICK"), 1, 1, false)).Times(::testing::AtLeast(1));
  stavo::testing::UiProbe(Host()).Click("InGame/Pause");
  Settle();
  EXPECT_EQ(ActiveScreen(), MenuType::Pause);
  ::testing::Mock::VerifyAndClearExpectations(audio.get());
  scene.screens.pause->OnPlay();
  Settle();

  EndTheGame();
  // The share pages are made after the game has ended. Collecting the buttons before they exist
  // would leave the pages' buttons out of the check and let it pass without them.
  Host().RunUntil([&] { return !gameOver->sharePanel->shareContents().empty(); }, 120);
  ASSERT_FALSE(gameOver->sharePanel->shareContents().empty());
  // The names are gathered first and compared once, so a failure lists every silent button and not
  // just the first. Buttons on hidden screens are included.
  std::vector<std::string> silent;
  const auto buttons = scene.screens.canvas->GetComponentsInChildren<stavo::Button>(true);
  for (const auto& button : buttons) {
    if (!button->GetSceneObject().GetComponent<Shell::ButtonAudio>()) silent.push_back(button->GetSceneObject().Name());
  }
  EXPECT_THAT(silent, ::testing::IsEmpty());
}

TEST_F(GameScreensTest, ThePauseMenusSoundButtonSwitchesTheSoundStoresTheChoiceAndShowsIt) {
  hud->OnPause();
  Settle();
  ASSERT_EQ(ActiveScreen(), MenuType::Pause);
  const stavo::Ref<stavo::Button> sound = scene.screens.pause->soundButton;
  // Reads the sprite from the button's first child on every call, because the toggle changes it. A
  // missing image or sprite shows up as a failed comparison and not as a crash.
  const auto iconShown = [&] {
    const auto icon = sound->GetTransform().GetChild(0).GetSceneObject().GetComponent<stavo::Image>();
    return icon && icon->sprite() ? icon->sprite()->name : std::string();
  };
  const auto soundOn = [] {
    return Shell::ServiceProvider::GetSettings()->GetSettingBool(TovelGames::Framework::Services::Settings::SettingsType::SFX);
  };
  // A second store over the same preferences file. After Load it knows only what has reached the
  // disk, so it tells a written choice from one that the running game merely holds in memory.
  const auto stored = [] {
    return stavo::PreferencesStore(std::filesystem::path(stavo::Application::persistentDataPath()) / "stavo_prefs.json");
  };
  ASSERT_TRUE(soundOn());
  EXPECT_EQ(iconShown(), "sound-on");

  ASSERT_TRUE(sound->Click());
  EXPECT_FALSE(soundOn());
  EXPECT_EQ(iconShown(), "sound-off");
  stavo::PreferencesStore afterOff = stored();
  afterOff.Load();
  // Checks that the key has been written, not its value; the value is covered by soundOn, which
  // asks the settings service.
  EXPECT_TRUE(afterOff.HasKey("key_sndEnabled")) << "the choice is on the device at once";

  ASSERT_TRUE(sound->Click());
  EXPECT_TRUE(soundOn());
  EXPECT_EQ(iconShown(), "sound-on");
  EXPECT_EQ(ActiveScreen(), MenuType::Pause) << "the toggle leaves the game paused";
}

// An update the configuration announces while the game runs is offered over the head-up display once;
// its confirmation opens the store page and closes the offer.
TEST_F(GameScreensTest, TheHudOffersAnUpdateAnnouncedDuringPlayOnceAndItsConfirmationClosesTheOffer) {
  const auto updates = Shell::PlovixServiceProvider::GetService<Shell::UpdateManager>();
  ASSERT_TRUE(updates);
  updates->OnUpdateAvailable().Raise("9.9");
  Settle();
  ASSERT_EQ(ActiveScreen(), MenuType::GenericPopup);
  // The stack hands out the base menu type. The cast gives null for any other kind of screen, so
  // the ASSERT has to stand before the first use of the offer.
  auto* offer = dynamic_cast<Shell::MenuSystem::GenericPopup*>(screens->activeMenu().Get());
  ASSERT_NE(offer, nullptr);
  const auto forceUpdate = Shell::ServiceProvider::GetLocalization()->GetStringOfKeyValue(
      static_cast<std::int32_t>(Shell::LocalizationKeys::FORCE_UPDATE), std::nullopt);
  EXPECT_EQ(offer->infoText->GetText(), forceUpdate.value_or(""));

  updates->OnUpdateAvailable().Raise("9.9");
  Settle();
  // The active screen would be a GenericPopup with one offer or with two. The menu beneath it
  // tells them apart: a second offer stacked on the first would have a popup there instead of the
  // game.
  EXPECT_EQ(screens->activeMenu()->presentingMenu->type(), MenuType::InGame) << "no second offer over the first";

  // One confirmation has to lead straight back to the game, which also shows that the second
  // announcement left nothing waiting.
  ASSERT_TRUE(offer->tickButton->Click());
  Settle();
  EXPECT_EQ(ActiveScreen(), MenuType::InGame);
}

// The pause screen dims the board and the tray without covering them: what is drawn there is what was
// drawn before, darker.
TEST_F(GameScreensTest, ThePauseScreenDimsTheBoardWithoutCoveringIt) {
  // Draws the whole screen anew on each call and picks out one pixel per place. The places are
  // world positions, which PixelOf turns into pixels of a surface of the given height.
  const auto Shown = [this](const std::vector<stavo::Vector3>& places) {
    stavo::PixelSurface screen(stavo::Screen::width(), stavo::Screen::height());
    stavo::RenderScreen(screen);
    std::vector<stavo::Rgba8> pixels;
    for (const stavo::Vector3& place : places) {
      const Pixel at = PixelOf(place, screen.height());
      pixels.push_back(screen.at(at.x, at.y));
    }
    return pixels;
  };
  // Two opposite corners and the middle cell of the five by five board, and the tray. They are
  // fixed before pausing, so both pictures are read at the same world positions.
  const std::vector<stavo::Vector3> places{grid->GetGridBlockAtGridPosition({0, 0})->GetTransform().Position(),
                                           grid->GetGridBlockAtGridPosition({2, 2})->GetTransform().Position(),
                                           grid->GetGridBlockAtGridPosition({4, 4})->GetTransform().Position(),
                                           Tray().GetTransform().Position()};
  // This has to be drawn before OnPause; it is the picture that the paused one is measured
  // against.
  const std::vector<stavo::Rgba8> playing = Shown(places);
  hud->OnPause();
  Settle();
  const std::vector<stavo::Rgba8> paused = Shown(places);
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(i);
    for (const auto& [dimmed, lit] : {std::pair{paused[i].r, playing[i].r}, std::pair{paused[i].g, playing[i].g},
                                      std::pair{paused[i].b, playing[i].b}}) {
      // Both bounds are strict and apply to each colour channel. A channel of 200 must come out
      // between 41 and 199: 200 would mean no dimming, and 40 or less a picture as good as
      // covered. A channel that is 0 during play could not pass, so the places need some light in
      // every channel.
      EXPECT_LT(dimmed, lit) << "darker";
      EXPECT_GT(dimmed, lit / 5) << "yet still the same picture";
    }
  }
}

TEST_F(GameScreensTest, TheGamesFloatingTextsAreWhiteWhateverColourTheMainMenuLeft) {
  // The main menu's manager writes its ink into the defaults every floating text shares.
  const auto menuTexts = NewObject("MenuFloatingTexts").AddComponent<Shell::FloatingTextManager>();
  menuTexts->EDITOR_COLOR = Scenes::Ui::Colors::Ink;
  // The frame lets the new manager run. The assertion after it makes sure that the ink has really
  // reached the shared defaults; otherwise the white text after loading the game would prove
  // nothing.
  Host().Step();
  ASSERT_EQ(Shell::FloatingTextManager::CreateFloatingText("Sounds off")->color(), Scenes::Ui::Colors::Ink);

  LoadGame(Mode::Normal);

  EXPECT_EQ(Shell::FloatingTextManager::CreateFloatingText("Tap!")->color(), stavo::Color::White());
  // The defaults are static and outlive this test, so they are put back for the tests that follow
  // in the same process.
  Shell::FloatingTextManager::ResetDefaults();
}

TEST_F(GameScreensTest, TheLevelBarTakesHalfASecondForASmallChangeAndASecondAtMost) {
  const auto levels = Levels();
  const float start = MarkerX();
  levels->AddExperience(1);  // a small share of the first level
  // Half a second is 30 frames; the two extra ones leave room for the frame in which the movement
  // starts. Five more frames must then change nothing.
  Host().RunFrames(32);      // 0.53 s
  const float small = MarkerX();
  EXPECT_GT(small, start);
  Host().RunFrames(5);
  EXPECT_FLOAT_EQ(MarkerX(), small) << "done after half a second";

  // Leaves the player one point short of the next level, so the bar makes a long move without
  // starting over. If the level takes 101 points and 1 is earned, this adds 99 and stops at 100.
  levels->AddExperience(levels->experienceRequiredForNextLevel() - levels->experienceEarnedSinceLastLevel() - 1);
  Host().RunFrames(32);
  const float halfway = MarkerX();
  Host().RunFrames(30);  // 1.03 s in all
  EXPECT_LT(halfway, MarkerX()) << "a large change still runs after half a second";
  const float end = MarkerX();
  Host().RunFrames(10);
  EXPECT_FLOAT_EQ(MarkerX(), end) << "and ends within a second";
}

TEST_F(GameScreensTest, ALevelReachedDuringPlayRefillsTheBarFromZeroWithABurst) {
  const auto levels = Levels();
  levels->AddExperience(levels->experienceRequiredForNextLevel() / 2);
  // Longer than the second a change takes at most, so the marker is at rest when its position is
  // kept as the reference.
  Host().RunFrames(70);
  const float halfway = MarkerX();
  // Guards the comparison below: if the marker had not moved away from the bar's left edge, a drop
  // to zero could not be seen.
  ASSERT_GT(halfway, BarLeft() + 1);

  // A whole level's worth on top of half a level is sure to cross the boundary. With 101 points
  // for the first level, 50 and then 101 make 151. The marker is read one frame later, while the
  // refill has barely begun.
  levels->AddExperience(levels->experienceRequiredForNextLevel());
  Host().RunFrames(1);
  EXPECT_LT(MarkerX(), halfway) << "the bar dropped to 0 and refills";
  EXPECT_EQ(hud->LevelText->GetText(), std::to_string(levels->levelAchieved()));
  EXPECT_EQ(hud->NextLevelText->GetText(), std::to_string(levels->levelAchieved() + 1));
  EXPECT_EQ(hud->ProgressBarObject->GetTransform().ChildCount(), 5u) << "fill, level, next level, marker, confetti";
}

// A tap on the game-over screen's level badge explains levels with the player's level on it.
TEST_F(GameScreensTest, TheLevelBadgeOfTheGameOverScreenOpensTheLevelExplanation) {
  EndTheGame();
  Settle();
  stavo::testing::UiProbe(Host()).Click("GameOver/LevelWidget");
  Settle();
  EXPECT_EQ(ActiveScreen(), MenuType::LevelInformationPopup);
  // The expected text is taken from the level manager and not written as a number, so the check
  // holds whatever level the test player has.
  EXPECT_EQ(scene.screens.levelInfo->levelText->GetText(), std::to_string(Levels()->levelAchieved()));
}

TEST_F(GameScreensTest, TheCoinExplanationIsOfferedOnceAndTheBackKeyGoesHome) {
  EndTheGame();
  ASSERT_TRUE(gameOver->coinsQuestionMarkObject->ActiveSelf());
  // The first opening stores that the explanation has been seen and removes the question mark; the
  // second shows that it can still be opened without the mark. Both are reported, hence two
  // tutorial events.
  for (int opening = 0; opening < 2; ++opening) {
    gameOver->OnCoinInfo();
    Settle();
    EXPECT_EQ(ActiveScreen(), MenuType::CoinInformationPopup);
    EXPECT_EQ(scene.screens.coinInfo->coinText->GetText(), gameOver->coinsGainedText->GetText());
    // The default passed here is true, so false can only come from a stored value.
    EXPECT_FALSE(Db()->GetBool(Shell::MenuSystem::GameOverMenu::COIN_INFO_FIRST_DISPLAY_KEY, true));
    EXPECT_FALSE(gameOver->coinsQuestionMarkObject->ActiveSelf());
    PressBack();
  }
  EXPECT_EQ(Tracked("tutorial"), 2u);
  EXPECT_TRUE(gameOver->plovixQuestionMarkObject->ActiveSelf()) << "the merge explanation is still unseen";

  // This press leaves the game scene, so the test waits a fixed number of frames instead of using
  // PressBack, which would go on asking the game scene's stack.
  Host().Input().QueueKeyPress(stavo::KeyCode::Escape);
  Host().RunFrames(10);
  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), Game::MainMenuScene);
}

// Every page has a share entry; each picture's tag is its card's darker shade, the first card's colour is
// drawn from the share colours, and only the last entry gets the level.
TEST_F(GameScreensTest, AGameWithoutMergesCountsFromZeroAndTheShareEntriesDifferAsTheyShould) {
  EndTheGame();
  EXPECT_EQ(gameOver->merge, 0);
  Host().RunFrames(70);
  EXPECT_EQ(gameOver->mergeCountText->GetText(), "0");
  const std::size_t entries = gameOver->shareInfos.size();
  ASSERT_EQ(gameOver->sharePanel->shareContents().size(), 5u);
  ASSERT_EQ(entries, 5u) << "no page stays empty";

  using Shell::MenuSystem::SharePanel;
  // Returns the colour of the first graphic with that name, or nothing if there is none, so a
  // renamed object fails the ASSERT before its colour is used.
  const auto ColourOfNamed = [](const stavo::SceneObject& overlay, const std::string& name) -> std::optional<stavo::Color> {
    for (const auto& graphic : overlay.GetComponentsInChildren<stavo::Graphic>()) {
      if (graphic->GetSceneObject().Name() == name) return graphic->color();
    }
    return std::nullopt;
  };
  for (std::size_t i = 0; i < entries; ++i) {
    SCOPED_TRACE(gameOver->shareInfos[i].ID);
    // The last two arguments follow the entry's position. Of five entries, index 4 is the last and
    // gets the level, and index 0 is the first and gets a drawn card colour.
    const auto overlay =
        gameOver->sharePanel->PrepareShareScreen(gameOver->shareInfos[i].templateName, 42, 0, i + 1 == entries, i == 0);
    ASSERT_TRUE(overlay);
    const auto card = ColourOfNamed(*overlay, SharePanel::ShareWhiteName);
    const auto tag = ColourOfNamed(*overlay, SharePanel::SubTextName);
    ASSERT_TRUE(card && tag);
    EXPECT_EQ(*tag, SharePanel::HalfStrength(*card)) << "the tag is readable on its card";
    if (i == 0) {
      EXPECT_THAT(SharePanel::_shareColors, Contains(*card)) << "the first card takes a drawn colour";
    }
    const auto level = overlay->GetComponentsInChildren<Shell::MenuSystem::ShareMergePanel>();
    if (i + 1 == entries) {
      ASSERT_EQ(level.size(), 1u);
      EXPECT_THAT(level.front()->RatioText->GetText(), HasSubstr("COMPLETED"));
    }
    // No placeholder may be left in any text of the overlay. The second number passed is 0, so a
    // zero has to be written out like any other number.
    for (const auto& text : overlay->GetComponentsInChildren<stavo::TextLabel>()) {
      EXPECT_NE(text->text(), SharePanel::ScorePlaceholder);
      EXPECT_NE(text->text(), SharePanel::MergePlaceholder);
    }
  }
}

TEST_F(GameScreensTest, SharesWriteTheImageAndAShareThatCannotBeWrittenFailsAlone) {
  EndTheGame();
  Shell::MenuSystem::ShareContent& page = *gameOver->sharePanel->shareContents().front();
  page.ID = "score";
  const auto texture = std::make_shared<stavo::Texture2D>(4, 4);
  const std::filesystem::path folder = stavo::Application::persistentDataPath();

  // Every name the next seconds can give is taken by a folder that cannot be replaced.
  std::vector<std::filesystem::path> blockers;
  // The image's name carries the time to the second. Blocking the current second and the next two
  // covers a share that starts just after the clock has moved on: from 12:00:00 the blocked names
  // end in 120000, 120001 and 120002.
  for (int second = 0; second < 3; ++second) {
    const auto name = "screenshot-" + (sys::DateTime::Now() + sys::TimeSpan::FromSeconds(second)).ToString("yyyyMMddHHmmss") + ".png";
    blockers.push_back(folder / name);
    // The inner folder keeps the blocker from being empty, so it can neither be overwritten by a
    // file nor removed by a plain delete.
    std::filesystem::create_directories(blockers.back() / "taken");
  }
  stavo::ConsoleCapture console;
  // The call returns true even though nothing could be written, so the failure is recognised by
  // the missing request and the console message. The capture starts before the call and also
  // collects the messages of the later shares.
  EXPECT_TRUE(gameOver->ShareImage(page, texture));
  EXPECT_TRUE(stavo::ShareSheetStandIn::Instance().requests().empty()) << "no share sheet for a missing image";
  EXPECT_THAT(console.Texts(), Contains(HasSubstr("The share image could not be written")));
  // The blockers must go before the next share, which may still fall within one of the blocked
  // seconds.
  for (const auto& blocker : blockers) std::filesystem::remove_all(blocker);

  // Shares this close together can get the same name, so only the last request's file is looked
  // at. Exactly two requests also show that the failed share left none behind.
  gameOver->ShareImage(page, texture);
  gameOver->ShareImage(page, texture);
  Host().RunFrames(2);
  const auto& requests = stavo::ShareSheetStandIn::Instance().requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(requests.back().file));
  EXPECT_EQ(requests.back().subject, "Plovix!");
  EXPECT_THAT(requests.back().text, HasSubstr("Beat my score! #plovixgame "));
  EXPECT_TRUE(std::filesystem::exists(requests.back().copy));
  EXPECT_EQ(Tracked("social"), 2u);
  std::vector<std::string> texts = console.Texts();
  EXPECT_THAT(texts, Contains(HasSubstr("Share result: Shared, selected app: stand-in")));
}

TEST_F(GameScreensTest, OnlyTheLastShareImageAndTheShareSheetsLastCopyStayOnTheDevice) {
  EndTheGame();
  Shell::MenuSystem::ShareContent& page = *gameOver->sharePanel->shareContents().front();
  const auto texture = std::make_shared<stavo::Texture2D>(4, 4);
  // A folder that does not exist gives an empty list, because the directory iterator would throw
  // on it. The prefix separates the share images from other files in the data folder, such as the
  // stored preferences.
  const auto filesIn = [](const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    }
    return files;
  };

  gameOver->ShareImage(page, texture);
  // File names differ only from one second to the next. Without moving the clock both shares could
  // use one name, and a single remaining file would not show that the older one was removed.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(5));
  gameOver->ShareImage(page, texture);
  Host().RunFrames(2);

  const auto& requests = stavo::ShareSheetStandIn::Instance().requests();
  ASSERT_EQ(requests.size(), 2u);
  ASSERT_NE(requests[0].file, requests[1].file) << "shares seconds apart have names of their own";
  const std::filesystem::path folder = stavo::Application::persistentDataPath();
  EXPECT_THAT(filesIn(folder, "screenshot-"), ElementsAre(requests[1].file));
  EXPECT_THAT(filesIn(folder / "share", ""), ElementsAre(requests[1].copy));
}

// Each way out of the pause menu waits behind the information of a deferred purchase, and goes on once
// the player has closed it and the purchase is committed.
TEST_F(GameScreensTest, ThePauseMenusWaysOutWaitBehindTheInformationOfADeferredPurchase) {
  using Shell::MenuSystem::PauseMenu;
  // One way out of the pause menu: the handler to call and a test of whether it has taken effect.
  // The test gets the game from before the press, which the restart needs to tell the old game
  // from the new one.
  struct WayOut {
    const char* name;
    void (PauseMenu::*press)();
    std::function<bool(const stavo::Ref<Game>& before)> wentOn;
  };
  const WayOut ways[] = {
      {"resume", &PauseMenu::OnPlay,
       [this](const stavo::Ref<Game>&) { return ActiveScreen() == MenuType::InGame && stavo::Time::timeScale() == 1; }},
      {"restart", &PauseMenu::OnRestart,
       [this](const stavo::Ref<Game>& before) {
         // A reference to a destroyed object counts as empty. The restart is therefore complete
         // when the old reference has become empty and the fixture holds a new game in the same
         // scene.
         return !before && game && stavo::SceneManager::ActiveSceneName() == Game::GameScene;
       }},
      {"home", &PauseMenu::OnHome,
       [](const stavo::Ref<Game>&) { return stavo::SceneManager::ActiveSceneName() == Game::MainMenuScene; }},
  };
  // The order matters: resuming keeps the game and restarting makes a new one, so the next turn
  // can pause again. Going home leaves the game scene and has to come last.
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    // Set again on each turn, because closing the information in the turn before brought the count
    // back to 0.
    purchases->unhandled = 1;
    hud->OnPause();
    Settle();
    ASSERT_EQ(ActiveScreen(), MenuType::Pause);
    const stavo::Ref<Game> before = game;

    (scene.screens.pause.Get()->*way.press)();
    Settle();
    // Half a second beyond the transition, so that anything wrongly going on behind the
    // information would have had time to show.
    Host().RunFrames(30);
    EXPECT_EQ(ActiveScreen(), MenuType::PurchaseInformation);
    EXPECT_FALSE(way.wentOn(before)) << "nothing happens behind the information";
    EXPECT_EQ(purchases->unhandled, 1);

    scene.screens.purchaseInformation->OnClose();
    // A fixed number of frames and not Settle, because restart and home replace the scene whose
    // stack Settle asks. For the same reason the Settle at the end of the turn runs only while the
    // game scene is active.
    Host().RunFrames(40);
    EXPECT_EQ(purchases->unhandled, 0) << "committed once the player has read it";
    EXPECT_TRUE(way.wentOn(before));
    if (stavo::SceneManager::ActiveSceneName() == Game::GameScene) Settle();
  }
}

// The game-over screen shows the share images on the pages of their view, the first one at once. A
// drag toward the later pages by at least a twentieth of the range turns one page on, a shorter one
// stays on its page, and a drag back lands on the page showing at the view's left edge.
TEST_F(GameScreensTest, TheSharePagesShowTheirImagesAndADragEndsOnAPage) {
  EndTheGame();
  Host().RunUntil([this] { return ShownPages() == gameOver->shareInfos.size(); }, 120);
  ASSERT_EQ(ShownPages(), 5u) << "one page per share entry";
  Shell::MenuSystem::PagedScrollRect& scroll = *gameOver->sharePanel->scrollRect;
  const stavo::ScreenRect view = stavo::ScreenRectOf(*scroll.GetSceneObject().GetComponent<stavo::RectTransform>());
  const Shell::MenuSystem::ShareContent& first = *gameOver->sharePanel->shareContents().front();
  const stavo::ScreenRect picture = stavo::ScreenRectOf(*first.shareImage->GetSceneObject().GetComponent<stavo::RectTransform>());
  // The first picture's left and right edges meet the view's within a pixel, so it fills the
  // view's width and no part of the second page should be visible.
  EXPECT_NEAR(picture.min.x, view.min.x, 1);
  EXPECT_NEAR(picture.max.x, view.max.x, 1);

  stavo::PixelSurface screen(stavo::Screen::width(), stavo::Screen::height());
  stavo::RenderScreen(screen);
  const stavo::Vector2 centre = (view.min + view.max) * 0.5f;
  // Screen rectangles count y upward and the surface counts rows downward, hence the flip: at a
  // height of 1920, y 700 is row 1219.
  const stavo::Rgba8 shown = screen.at(static_cast<int>(centre.x), screen.height() - 1 - static_cast<int>(centre.y));
  const stavo::Rgba8 image = stavo::ToRgba8(first.texture()->GetPixel(first.texture()->width() / 2, first.texture()->height() / 2));
  EXPECT_NEAR(shown.r, image.r, 8);
  EXPECT_NEAR(shown.g, image.g, 8);
  EXPECT_NEAR(shown.b, image.b, 8);
  const int row = screen.height() - 1 - static_cast<int>(centre.y);
  // Compares the pixels 4 to the left and right of the view. No page lies before the first, so the
  // left one shows the backdrop; if the second page ran out of the view, the right one would
  // differ.
  const stavo::Rgba8 left = screen.at(static_cast<int>(view.min.x) - 4, row);
  const stavo::Rgba8 right = screen.at(static_cast<int>(view.max.x) + 4, row);
  EXPECT_TRUE(Near(ColourOf(right), ColourOf(left), 0.02f)) << "the next page is clipped to the view: the backdrop on both sides";

  // Five pages side by side leave four view widths to scroll. For a view of 1000 pixels the range
  // is 4000, so the drags below are 320 and 120 pixels to the left and 400 to the right.
  const float range = 4 * view.size().x;
  struct Drag {
    const char* what;
    float share;  // of the range, toward the later pages when negative (the content moves left)
    std::int32_t page;
  };
  // The drags build on each other: the first goes from page 0 to 1, the second starts and ends on
  // 1, and the third goes back to 0. That last one moves from 0.25 to 0.15, which is nearer to
  // page 1, yet the left edge lies on page 0.
  for (const Drag& drag : {Drag{"a twentieth and more turns one page on", -0.08f, 1},
                           Drag{"a shorter one stays", -0.03f, 1},
                           Drag{"back lands on the page at the left edge", 0.1f, 0}}) {
    Swipe(centre, drag.share * range);
    EXPECT_EQ(scroll.pageIndex(), drag.page) << drag.what;
    // With five pages the normalized position advances by a quarter per page: page 1 rests at
    // 0.25. The check shows that the view has come to rest exactly on the page and not just near
    // it.
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), static_cast<float>(drag.page) * 0.25f) << drag.what;
  }
}

}  // namespace
}  // namespace Plovix::Game::GameTesting
