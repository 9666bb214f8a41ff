// The "MainMenu" scene as the product composes it, on the real screen stack over doubles of the game's
// services: every screen is there, the levels panel, play, the panels' guard, the coin doubler's
// colours, a pending level-up paid with its reward popup on top of an update offer, the screens as
// drawn at the reference resolution in every language, and the menu's purchases through the game's
// store and the purchasing stand-in, with and without the sunset. With PLOVIX_SCREENS_DIR set, the
// drawn screens are also written there as PNG files to look at.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Purchasing/StavoPurchasing.h"
#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Levels/LevelCurve.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Levels/LevelStore.h"
#include "Game/Core/Menus/LevelButton.h"
#include "Game/Core/Menus/LevelsMenu.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Game/Scenes/MainMenuScene.h"
#include "Game/Shell/Ads/IAdManager.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Localization/LanguageFile.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Ads/RewardedVideoPopup.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/Notifications/INotificationProvider.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/Settings/SettingsProvider.h"
#include "Game/Shell/Store/IAPStoreServiceProvider.h"
#include "Game/Shell/Store/StarterPackPopUpController.h"
#include "Game/Shell/Store/StarterPackagePurchase.h"
#include "Game/Shell/Store/StoreMenu.h"
#include "Game/Shell/Testing/FakeAdvertising.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Game/Shell/Widgets/ButtonAudio.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Services/Advertising/Testing/AdvertisingTestServices.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Store/IStoreService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace Plovix::Scenes {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Svc = TovelGames::Framework::Services;
using Shell::MenuSystem::MenuType;
using Core::Infra::Language;
using Shell::PlovixServiceProvider;

// Reports 1234 whatever scores are sent to it, which is the number the first test expects to read
// in the menu's high score label.
class FixedHighScore final : public Core::AbstractService, public Svc::HiScore::IHighScore {
 public:
  void NewScore(std::int64_t) override {}
  std::int64_t GetHighScore() override { return 1234; }
  void AddListener(const Svc::HiScore::HighScoreListener&) override {}
  void RemoveListener(const Svc::HiScore::HighScoreListener&) override {}
};

// A purse held in memory. Spending is refused through the failure callback, while rewards are paid
// and announced, so a test can read what was earned straight from `balance`.
class Coins final : public Core::AbstractService, public Svc::Finance::IFinance {
 public:
  // The failure callback runs before the call returns and is not checked first, so a caller must
  // pass one: invoking an empty std::function throws.
  void Purchase(Game::Item, std::function<void()>, std::function<void()> failure) override { failure(); }
  void Purchase(Game::Item, std::int32_t, std::function<void()>, std::function<void()> failure) override { failure(); }
  bool HasBalanceFor(Game::Item) override { return false; }
  bool HasBalanceFor(std::int32_t) override { return false; }
  std::int32_t GetCost(Game::Item) override { return 0; }
  std::int32_t GetBalance() override { return balance; }
  // The sum is stored before the listeners run, so a listener that asks GetBalance back sees the
  // new value. The loop walks the live list, so a listener must not add or remove listeners while
  // it is being called.
  void Reward(Svc::Finance::Reason, std::int32_t amount) override {
    balance += amount;
    for (const auto& listener : listeners) listener(balance);
  }
  // The string is ignored, so granting the same purchase twice pays twice. That is what lets the
  // purchase test detect a double grant from the balance alone.
  void RewardPurchase(std::int32_t amount, const std::string&) override { Reward(Svc::Finance::Reason::PURCHASE, amount); }
  void SyncTransactions(const std::vector<Svc::Finance::Transaction>&, bool) override {}
  std::vector<Svc::Finance::Transaction> GetTransactions() override { return {}; }
  // A new listener is called at once with the present balance, so a subscriber starts from 100 and
  // need not wait for the next reward.
  void AddBalanceUpdateListener(const Svc::Finance::BalanceUpdateListener& listener) override {
    listeners.push_back(listener);
    listener(balance);
  }
  // std::erase takes out all equal entries, so a listener added twice is gone after one call; an
  // unknown one changes nothing.
  void RemoveBalanceUpdateListener(const Svc::Finance::BalanceUpdateListener& listener) override {
    std::erase(listeners, listener);
  }
  // The starting sum that the tests' expectations build on, as in 100 + 1800 after a coin pack.
  std::int32_t balance = 100;
  std::vector<Svc::Finance::BalanceUpdateListener> listeners;
};

class QuietAds final : public Core::AbstractService, public Shell::IAdManager {
 public:
  void ShowBanner() override {}
  void HideBanner() override {}
  bool CanShowInterstitial() override { return true; }
  void PrepareInterstitial() override {}
  void ShowInterstitial() override {}
  // The advert counts as finished immediately: a flow that waits for its end goes on inside this
  // same call. An empty callback is accepted.
  void ShowInterstitial(std::function<void()> onFinished) override {
    if (onFinished) onFinished();
  }
};

// Stays enabled even after SetIsEnabled(false), and drops what it is asked to send, so no test
// depends on the platform's notifications.
class Reminders final : public Core::AbstractService, public Shell::INotificationProvider {
 public:
  bool IsEnabled() const override { return true; }
  void SetIsEnabled(bool) override {}
  void SendNotification(std::int32_t, std::string, std::string, sys::DateTime) override {}
  void Init() override {}
  void RegisterNotificationService() override {}
};

// The constructor starts the host and the store and advert doubles; the scene itself waits for
// Open. The gap between the two is where a test puts whatever the scene must find when it is
// built: another game mode, a compliance service or a language.
class MainMenuSceneTest : public stavo::testing::EngineTest {
 protected:
  using Purchasing = Shell::Testing::StoreScreenServices::Purchasing;

  explicit MainMenuSceneTest(Purchasing purchasing = Purchasing::Scripted) {
    stavo::EngineConfig config = Config();
    // The game scene is replaced by a counter, so pressing play can be checked without building a
    // game. It has to be registered here, because the config is moved into the host on the next
    // line.
    config.scenes.Register(Game::Game::GameScene, [this](stavo::Engine&) { ++gameLoads; });
    StartHost(std::move(config));
    // A fixed step makes frame limits mean the same on any machine: at 0.05 a frame, the 120
    // frames Settle allows amount to 6, and the 60 frames of the vanilla test to 3.
    Host().SetFrameDelta(0.05);
    services = std::make_unique<Shell::Testing::StoreScreenServices>(purchasing);
    ads = std::make_unique<Shell::Testing::FakeAdvertising>();
  }
  // Takes things down in the reverse of the order they were set up: the bindings from Open, then
  // the adverts, the services and at last the host. The two resets at the end restore defaults
  // that outlive the fixture; without them the vanilla mode one test sets would carry over into
  // the next.
  ~MainMenuSceneTest() override {
    // The instantiations of Unbind share one function pointer type, so they can stand in a braced
    // list and be called in a loop.
    for (auto unbind : {&Unbind<Shell::UpdateManager>, &Unbind<Shell::NetConfigManager>, &Unbind<Shell::IRewardedVideoManager>,
                        &Unbind<Game::LevelManager>}) {
      unbind();
    }
    PlovixServiceProvider::Destroy();
    ads.reset();
    services.reset();
    host_.reset();
    Shell::FloatingTextManager::ResetDefaults();
    Game::Configuration::ResetDefaultConfiguration();
  }
  template <class T>
  static void Unbind() {
    // Asks first, so the teardown also works for a fixture on which Open never bound the service.
    if (PlovixServiceProvider::HasService<T>()) PlovixServiceProvider::UnBind<T>();
  }

  // The services, the scene's providers over `experience` points, and the scene, started.
  void Open(std::int32_t experience = 0, bool pendingLevelUp = false) {
    // The persistency service is already registered by the constructor's StoreScreenServices. The
    // stored values must be written before the LevelManager below is made, so that it finds them
    // from the start.
    auto& db = *Core::ServiceLocator::Instance().GetService<Svc::Persistence::IPersistencyService>();
    db.SetInt(Game::LevelStore::EXPERIENCE_KEY, experience);
    // A level-up from 3 to 5 that was earned but not yet shown. It crosses two levels, hence the
    // two level rewards a test expects, and the level widget should read 3 before it is played and
    // 5 after.
    if (pendingLevelUp) db.SetString(Game::LevelStore::PENDING_LEVEL_UP_KEY, R"({"previousLevel":3,"newLevel":5,"newExperience":600,"newProgress":0.4})");
    // The batch goes in before the managers and the scene are made. `coins` is the fixture's own
    // object, not a fresh one, so the tests see the same balance the menu does.
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Svc::Settings::ISettings<Svc::Settings::SettingsType>>(std::make_shared<Shell::SettingsProvider>())
            .Add<Svc::HiScore::IHighScore>(std::make_shared<FixedHighScore>())
            .Add<Svc::Finance::IFinance>(coins)
            .Add<Shell::IAdManager>(std::make_shared<QuietAds>())
            .Add<Shell::INotificationProvider>(std::make_shared<Reminders>())
            .Add<Svc::User::IUserService>(std::make_shared<Svc::User::Testing::FixedUserService>()));
    // The same object is bound and kept in the fixture, so a test can ask it whether a level-up is
    // still pending; `updates` is shared in the same way to raise its event.
    levels = std::make_shared<Game::LevelManager>();
    PlovixServiceProvider::Bind<Game::LevelManager>(levels);
    PlovixServiceProvider::Bind<Shell::IRewardedVideoManager>(std::make_shared<Shell::RewardedVideoManager>(7200, 2));
    PlovixServiceProvider::Bind<Shell::NetConfigManager>(std::make_shared<Shell::NetConfigManager>());
    updates = std::make_shared<Shell::UpdateManager>();
    PlovixServiceProvider::Bind<Shell::UpdateManager>(updates);
    // Built last, once the services and bindings above are in place. The three frames that follow
    // let the scene's components start before a test touches them.
    manager = BuildMainMenuScene(GetEngine());
    main = manager->rootMenu()->GetSceneObject().GetComponent<Game::MainMenu>();
    Host().RunFrames(3);
  }
  // Waits for the running screen transition, for at most 120 frames. The result is not returned,
  // so a transition that never ends shows up in the expectation after the call.
  void Settle() { Host().RunUntil([&] { return !manager->isPresenting(); }, 120); }
  // A missing label reads as an empty string, which makes a comparison fail with a message where a
  // null reference would end the run.
  std::string Text(const stavo::Ref<Shell::ITextElement>& text) const { return text ? text->GetText() : ""; }

  // The screen as the player sees it now; written as `<name>.png` when screens are asked for.
  stavo::PixelSurface Draw(const std::string& name) {
    const stavo::ScreenFacts screen = GetEngine().GetScreen();
    stavo::PixelSurface pixels(screen.width, screen.height);
    stavo::RenderScreen(pixels);
    if (const char* folder = std::getenv("PLOVIX_SCREENS_DIR")) {
      std::filesystem::create_directories(folder);
      // EXPECT and not ASSERT, because this method returns a value and ASSERT macros compile only
      // in functions returning void.
      EXPECT_TRUE(stavo::WritePngFile(pixels, std::filesystem::path(folder) / (name + ".png")));
    }
    return pixels;
  }

  std::unique_ptr<Shell::Testing::StoreScreenServices> services;
  std::unique_ptr<Shell::Testing::FakeAdvertising> ads;
  // Created with the fixture and not in Open, so the purse exists, with its 100 coins, before the
  // scene does.
  std::shared_ptr<Coins> coins = std::make_shared<Coins>();
  std::shared_ptr<Game::LevelManager> levels;
  std::shared_ptr<Shell::UpdateManager> updates;
  stavo::Ref<Shell::MenuSystem::MenuManager> manager;
  stavo::Ref<Game::MainMenu> main;
  int gameLoads = 0;
};

TEST_F(MainMenuSceneTest, TheMenuShowsItsNumbersAndHoldsEveryScreenItPresents) {
  Open();
  EXPECT_EQ(manager->activeMenu(), stavo::Ref<Shell::MenuSystem::Menu>(main));
  EXPECT_EQ(Text(main->highScoreText), "1234");
  EXPECT_EQ(Text(main->coinText), "100");
  for (MenuType type : {MenuType::Levels, MenuType::LevelInformationPopup, MenuType::Store, MenuType::StarterPack,
                        MenuType::PurchaseInformation, MenuType::RewardedVideoPopup, MenuType::RewardedVideoLitePopup,
                        MenuType::Settings, MenuType::Language, MenuType::AboutUs, MenuType::Reward, MenuType::GenericPopup}) {
    // A menu type the scene does not hold is reported by its number, and the loop goes on to the
    // next one.
    EXPECT_TRUE(manager->PresentMenu(type)) << static_cast<int>(type);
    Settle();
    manager->Pop();
    Host().Step();
  }
  // Twelve screens were pushed and popped, so the main menu must be on top again; a screen left
  // behind would show here.
  EXPECT_EQ(manager->activeMenu(), stavo::Ref<Shell::MenuSystem::Menu>(main));
}

TEST_F(MainMenuSceneTest, TheLevelsPanelGrowsWithTheHighestOpenLevelAndOnlyOpenLevelsReplay) {
  struct Case {
    std::int32_t unlocked;
    std::size_t buttons;
  };
  Open();
  // The pairs sit on both sides of a step: 9 open levels give 20 buttons and 10 give 40, 59 give
  // 80 and 60 give 99. The last is 99 and not 100, so the panel's size is capped there.
  for (const Case& levelsOpen : {Case{9, 20}, Case{10, 40}, Case{59, 80}, Case{60, 99}}) {
    EXPECT_EQ(Game::LevelsMenu::GetLevelLimit(levelsOpen.unlocked), static_cast<std::int32_t>(levelsOpen.buttons));
  }
  main->OnLevels();
  Settle();
  // The level buttons are made while the scene runs, so the panel gets two more frames before they
  // are counted.
  Host().RunFrames(2);
  const auto buttons = manager->activeMenu()->GetSceneObject().GetComponentsInChildren<Game::LevelButton>();
  // Open was given no experience, so just the first level is open: the smallest panel of 20, with
  // button 0 unlocked and button 1 locked.
  ASSERT_EQ(buttons.size(), 20U);
  EXPECT_FALSE(buttons[0]->locked());
  EXPECT_TRUE(buttons[1]->locked());
  // The panel guard: nothing else opens over an open panel.
  main->OnStore();
  main->OnSettings();
  Host().RunFrames(2);
  EXPECT_EQ(manager->activeMenu()->type(), MenuType::Levels);
  // A locked button still takes the click, so Click returns true; the difference lies in what
  // follows, a closed panel and no game loaded.
  ASSERT_TRUE(buttons[1]->Self->Click());
  Host().RunFrames(10);
  EXPECT_EQ(manager->activeMenu(), stavo::Ref<Shell::MenuSystem::Menu>(main)) << "a locked level only closes the panel";
  EXPECT_EQ(gameLoads, 0);
}

// The buttons the scene makes as it runs (level and language buttons) click like those it was built with.
TEST_F(MainMenuSceneTest, EveryButtonOfTheMenuAndOfThePanelsItFillsPlaysAClick) {
  Open(1200);
  // The level and language buttons exist only once their panels have been shown, so both are
  // opened and closed before the search.
  for (MenuType type : {MenuType::Levels, MenuType::Language}) {
    ASSERT_TRUE(manager->PresentMenu(type));
    Settle();
    Host().RunFrames(2);
    manager->Pop();
    Settle();
  }
  const stavo::Ref<stavo::SceneObject> canvas = GetEngine().Find("MainMenuCanvas");
  ASSERT_TRUE(canvas);
  std::vector<std::string> silent;
  // Both panels are closed again by now, so the search passes true to take in inactive objects as
  // well.
  const auto buttons = canvas->GetComponentsInChildren<stavo::Button>(true);
  for (const auto& button : buttons) {
    // Names are collected and not asserted one at a time, so a failure lists all the silent
    // buttons together.
    if (!button->GetSceneObject().GetComponent<Shell::ButtonAudio>()) silent.push_back(button->GetSceneObject().Name());
  }
  // Keeps the check below from passing on an empty or partial search.
  EXPECT_GT(buttons.size(), 40U) << "the level and language buttons are there";
  EXPECT_THAT(silent, ::testing::IsEmpty());
}

TEST_F(MainMenuSceneTest, TheSettingsPanelsPrivacyButtonOpensThePrivacySettings) {
  const auto compliance = std::make_shared<Svc::Advertising::Testing::ResolvedComplianceService>();
  // Loaded before Open, so the service is already there when the scene is built.
  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<Svc::Compliance::IComplianceService>(compliance));
  Open();
  main->OnSettings();
  Settle();
  ASSERT_EQ(manager->activeMenu()->type(), MenuType::Settings);

  stavo::testing::UiProbe(Host()).Click("Privacy");

  EXPECT_EQ(compliance->privacySettingsShown, 1);
  // The inner list must match exactly, in this order and with an empty state; other events may
  // surround it.
  EXPECT_THAT(services->events, ::testing::Contains(::testing::Pair(
                                    "ui", ::testing::ElementsAre(::testing::Pair("type", "settings"),
                                                                 ::testing::Pair("button", "privacy_settings"),
                                                                 ::testing::Pair("state", "")))));
}

TEST_F(MainMenuSceneTest, PlayIsTakenOnceAndLoadsTheGame) {
  Open();
  ASSERT_TRUE(main->playButton->Click());
  // The second click comes in the same frame, before the scene change has run, and must already be
  // refused. The count of 1 after three frames confirms that a single load was asked for.
  EXPECT_FALSE(main->playButton->Click());
  Host().RunFrames(3);
  EXPECT_EQ(gameLoads, 1);
}

TEST_F(MainMenuSceneTest, ACoinDoublerBoughtWhileTheMenuShowsTurnsTheCoinsGold) {
  Open();
  services->storeManager->OnBuyCoinDoubler();
  // The labels are held as text elements, and colour is a separate interface, so this casts
  // across. The result is null for a label without colours, which the ASSERT stops before it is
  // used. No frame runs after the purchase: the colours must change within the purchase call
  // itself.
  const auto* coinsShown = dynamic_cast<const Shell::IColorable*>(main->coinText.Get());
  const auto* titleShown = dynamic_cast<const Shell::IColorable*>(main->coinTitleText.Get());
  ASSERT_TRUE(coinsShown && titleShown);
  EXPECT_EQ(coinsShown->color(), Game::MainMenu::CoinGold);
  EXPECT_EQ(titleShown->color(), Game::MainMenu::CoinBrown);
}

TEST_F(MainMenuSceneTest, APendingLevelUpIsPlayedAndPaidWithItsRewardOverAnUpdateOffer) {
  Open(600, true);
  // The offer is raised first and left to settle, so that the level-up has to put its reward popup
  // over a message that is already open.
  updates->OnUpdateAvailable().Raise("9.9");
  Host().Step();
  Settle();
  EXPECT_EQ(manager->activeMenu()->type(), MenuType::GenericPopup);
  Host().RunUntil([&] { return !levels->hasPendingLevelUp(); }, 200);
  Settle();
  EXPECT_EQ(manager->activeMenu()->type(), MenuType::Reward);
  // The offer must still lie beneath the reward and not have been replaced by it.
  EXPECT_EQ(manager->activeMenu()->presentingMenu->type(), MenuType::GenericPopup);
  EXPECT_EQ(Text(main->levelWidget->levelText), "5");
  EXPECT_EQ(coins->balance, 100 + 2 * Game::Configuration::DefaultConfiguration().levelCoinReward);
}

TEST_F(MainMenuSceneTest, InTheVanillaModeAPendingLevelUpIsNeitherPlayedNorPaid) {
  // Set before Open, so the mode already holds while the scene is built and its first frames run.
  Game::Configuration::DefaultConfiguration().gameMode = Game::Configuration::Mode::Vanilla;
  Open(600, true);
  // Long enough for a level-up to start if it were going to. The widget must then still show 3,
  // the level before the pending one.
  Host().RunFrames(60);
  EXPECT_TRUE(levels->hasPendingLevelUp());
  EXPECT_EQ(coins->balance, 100);
  EXPECT_EQ(Text(main->levelWidget->levelText), "3");
}

TEST_F(MainMenuSceneTest, TheMenuIsDrawnWithThePlayButtonsColourAtItsCentre) {
  Open();
  const stavo::PixelSurface pixels = Draw("main");
  ASSERT_EQ(pixels.width(), 1080);
  const stavo::ScreenRect play = stavo::ScreenRectOf(*main->playButton->GetSceneObject().GetComponent<stavo::RectTransform>());
  const stavo::Vector2 centre = (play.min + play.max) * 0.5f;
  // Screen rectangles count y upwards from the bottom and pixel rows count down from the top, so y
  // is flipped: in a picture 1000 high, y 300 is row 699.
  const stavo::Rgba8 shown = pixels.at(static_cast<int>(centre.x), pixels.height() - 1 - static_cast<int>(centre.y));
  // The primary button's sprite, drawn untinted: its middle, which the slicing stretches.
  const auto sprite = stavo::Sprites::Load("button-primary");
  ASSERT_TRUE(sprite->texture);
  const stavo::Rgba8 art = stavo::ToRgba8(sprite->texture->GetPixel(sprite->texture->width() / 2, sprite->texture->height() / 2));
  // Each colour channel may differ by up to 12, which leaves room for the scaling and blending
  // between the sprite and the screen.
  for (const auto& [drawn, painted] : {std::pair{shown.r, art.r}, std::pair{shown.g, art.g}, std::pair{shown.b, art.b}}) {
    EXPECT_NEAR(drawn, painted, 12) << "drawn " << int{shown.r} << "," << int{shown.g} << "," << int{shown.b};
  }
}

TEST_F(MainMenuSceneTest, EveryPanelAndPopupCoversTheMenuWhenShown) {
  Open(1200);
  // The bare menu is drawn once as the reference, before any screen has covered it.
  const stavo::PixelSurface menu = Draw("main");
  struct Shown {
    MenuType type;
    const char* name;
  };
  for (const Shown& screen : {Shown{MenuType::Levels, "levels"}, Shown{MenuType::Settings, "settings"},
                              Shown{MenuType::Language, "language"}, Shown{MenuType::Store, "store"},
                              Shown{MenuType::LevelInformationPopup, "level-information"},
                              Shown{MenuType::StarterPack, "starter-pack"}, Shown{MenuType::GenericPopup, "message"},
                              Shown{MenuType::RewardedVideoPopup, "rewarded-video"}}) {
    ASSERT_TRUE(manager->PresentMenu(screen.type)) << screen.name;
    Settle();
    Host().RunFrames(3);
    const stavo::PixelSurface shown = Draw(screen.name);
    const int middle = menu.height() / 2;
    // One pixel, at the middle of the screen, stands for the whole: it must differ from the bare
    // menu's. Comparing complete pictures would also pass for a panel that appeared off to one
    // side.
    EXPECT_NE(shown.at(menu.width() / 2, middle), menu.at(menu.width() / 2, middle)) << screen.name;
    manager->Pop();
    Host().RunFrames(2);
  }
}

class MainMenuLanguageTest : public MainMenuSceneTest, public ::testing::WithParamInterface<Language> {
 protected:
  // Serves as the localization file's name, as the suffix of the drawn pictures and in failure
  // messages.
  std::string LanguageName() const { return *Core::EnumUtils::ToString<Language>(GetParam()); }
  void Speak() {
    const std::optional<std::string> file = GetEngine().GetResources().LoadText("Localization/" + LanguageName());
    // An ASSERT in a helper leaves only the helper: without the file the test goes on in the
    // language it had.
    ASSERT_TRUE(file);
    services->texts->Speak(GetParam(), Shell::LanguageFile::Parse(*file));
  }
  // Every text the active screen shows, drawn within its rectangle.
  void ExpectEveryTextFits(const std::string& screen) {
    for (const stavo::Ref<stavo::TextLabel>& label : manager->activeMenu()->GetSceneObject().GetComponentsInChildren<stavo::TextLabel>()) {
      EXPECT_TRUE(label->layout().fits) << screen << " in " << LanguageName() << ": \"" << label->text() << "\"";
    }
  }
};

TEST_P(MainMenuLanguageTest, EveryTextOfTheMenuItsPanelsOffersAndMessagesFitsItsRectangle) {
  // The language is set before the scene is built, so this covers texts laid out in it from the
  // start; the next test covers the switch while the menu shows.
  Speak();
  Open();
  // The language in the name keeps the eight runs from overwriting one another's pictures.
  Draw("main-" + LanguageName());
  ExpectEveryTextFits("main");
  // The message popup gets its text from whoever presents it, so it is reached through a real
  // update offer and not through the list below.
  updates->OnUpdateAvailable().Raise("9.9");
  Host().Step();
  Settle();
  ASSERT_EQ(manager->activeMenu()->type(), MenuType::GenericPopup);
  Draw("message-" + LanguageName());
  ExpectEveryTextFits("message");
  manager->Pop();
  Host().RunFrames(2);
  struct Shown {
    MenuType type;
    const char* name;
  };
  for (const Shown& screen : {Shown{MenuType::RewardedVideoPopup, "rewarded-video"}, Shown{MenuType::RewardedVideoLitePopup, "rewarded-video-lite"},
                              Shown{MenuType::StarterPack, "starter-pack"}, Shown{MenuType::Settings, "settings"},
                              Shown{MenuType::Levels, "levels"}, Shown{MenuType::LevelInformationPopup, "level-information"},
                              Shown{MenuType::Store, "store"}, Shown{MenuType::Language, "language"}}) {
    ASSERT_TRUE(manager->PresentMenu(screen.type)) << screen.name;
    Settle();
    Host().RunFrames(3);
    Draw(std::string(screen.name) + "-" + LanguageName());
    ExpectEveryTextFits(screen.name);
    manager->Pop();
    Host().RunFrames(2);
  }
}

TEST_P(MainMenuLanguageTest, TheMenusCaptionsSwitchToTheLanguageChosenWhileItShows) {
  Open();
  // The first shown label of that name on the menu.
  const auto captionOf = [&](const std::string& name) {
    for (const stavo::Ref<stavo::TextLabel>& label : main->GetSceneObject().GetComponentsInChildren<stavo::TextLabel>()) {
      if (label->GetSceneObject().Name() == name) return label->text();
    }
    // A renamed or hidden label makes the comparison fail with a text that says which one was not
    // found.
    return "no " + name;
  };
  Speak();
  Host().Step();
  // The expected captions are read from the same file again, not copied into the test, so
  // rewording a translation does not break it. `at` throws if the file lacks a key.
  const auto texts = Shell::LanguageFile::Parse(*GetEngine().GetResources().LoadText("Localization/" + LanguageName()));
  using Key = Shell::LocalizationKeys;
  for (const auto& [label, key] : {std::pair{"BestTitle", Key::BEST}, std::pair{"LevelsButtonCaption", Key::LEVELS},
                                   std::pair{"SettingsButtonCaption", Key::SETTINGS}, std::pair{"CoinsTitle", Key::COINS}}) {
    EXPECT_EQ(captionOf(label), texts.at(static_cast<std::int32_t>(key))) << label;
  }
}

// The last argument names each run after its language and not by its index. Test names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, MainMenuLanguageTest,
                         ::testing::Values(Language::DE, Language::EN, Language::ES, Language::FR, Language::IT, Language::PT_BR,
                                           Language::RU, Language::TR),
                         [](const auto& info) { return *Core::EnumUtils::ToString<Language>(info.param); });

// The menu's three sellers over the game's store, the store service and the purchasing stand-in.
class MainMenuPurchaseTest : public MainMenuSceneTest {
 protected:
  MainMenuPurchaseTest() : MainMenuSceneTest(Purchasing::Platform) {}

  void OpenWithProducts() {
    Open();
    // The products arrive over several frames, and buying must wait for them; the limit is 60
    // frames.
    ASSERT_TRUE(Host().RunUntil([&] { return services->gameStore->didFetchProducts(); }, 60));
  }
  // The screen of that type, presented and settled.
  template <class Screen>
  Screen& Show(MenuType type) {
    const stavo::Ref<Shell::MenuSystem::Menu> shown = manager->PresentMenu(type);
    Settle();
    // The type asked for and the Screen argument must belong together: the cast result is
    // dereferenced unchecked.
    return *dynamic_cast<Screen*>(shown.Get());
  }
  // Frames until the platform confirmed that many purchases in all, or a message answered the purchase.
  void AwaitPurchase(std::size_t confirmed) {
    // `confirmed` is the running total and not the count for one purchase, so callers pass 1, 2
    // and 3. A refused purchase never raises that total; there the message popup ends the wait.
    Host().RunUntil([&] {
      return stavo::Purchasing::PurchasingStandIn::Instance().ConfirmedPurchases().size() >= confirmed ||
             manager->activeMenu()->type() == MenuType::GenericPopup;
    }, 120);
    Settle();
  }
  std::string Message() const {
    // Any other screen on top, such as the reward popup after buying coins, gives an empty string,
    // as a missing text does.
    const auto* popup = dynamic_cast<Shell::MenuSystem::GenericPopup*>(manager->activeMenu().Get());
    return popup != nullptr && popup->infoText ? popup->infoText->GetText() : "";
  }
  void BackToTheMenu() {
    // Pops whatever a purchase left open, be it a panel alone or a panel under a message. It ends
    // because the main menu lies at the bottom of the stack.
    while (manager->activeMenu() != stavo::Ref<Shell::MenuSystem::Menu>(main)) {
      manager->Pop();
      Settle();
    }
  }
  // What the screens' three purchases, one after the other, leave on the screen.
  std::vector<std::string> BuyFromEveryScreen() {
    std::vector<std::string> messages;
    Show<Shell::MenuSystem::StoreMenu>(MenuType::Store).OnBuyCoins(Shell::ProductTypes::MediumCoins);
    AwaitPurchase(1);
    messages.push_back(Message());
    BackToTheMenu();
    Show<Shell::RewardedVideoPopup>(MenuType::RewardedVideoPopup).OnBuyCoinDoubler();
    AwaitPurchase(2);
    messages.push_back(Message());
    BackToTheMenu();
    Show<Shell::StarterPackPopUpController>(MenuType::StarterPack).starterPackagePurchase->OnBuyStarterPack();
    AwaitPurchase(3);
    messages.push_back(Message());
    BackToTheMenu();
    return messages;
  }
};

TEST_F(MainMenuPurchaseTest, WithoutASunsetTheStoreTheVideoOfferAndTheStarterPackSellAndGrantOnce) {
  // Held in a local for the whole test, and set before the products are fetched.
  const Svc::Compliance::Testing::SunsetActivationTesting noSunset(Svc::Compliance::SunsetState::None);
  OpenWithProducts();
  const std::vector<std::string> messages = BuyFromEveryScreen();
  EXPECT_THAT(stavo::Purchasing::PurchasingStandIn::Instance().ConfirmedPurchases(),
              ::testing::ElementsAre("pack_m", "double_coin", "starter_pack"));
  // The pack of coins adds 1800 and the starter pack its own sum once: although the doubler was
  // bought in between, the starter pack's coins are not doubled.
  EXPECT_EQ(coins->balance, 100 + 1800 + Shell::IAPStoreServiceProvider::StarterPackCoins);
  EXPECT_TRUE(services->storeManager->hasCoinDoubler());
  EXPECT_TRUE(services->storeManager->hasStarterPack());
  EXPECT_FALSE(services->purchaseRecords->HasUnhandledPurchaseItem()) << "each screen removed its record once granted";
  // The one-time products say what was bought; the coins show in the reward popup instead.
  EXPECT_EQ(messages[0], "");
  EXPECT_THAT(messages[1], ::testing::HasSubstr("text#37"));  // COIN_DOUBLER
  EXPECT_THAT(messages[2], ::testing::HasSubstr("text#59"));  // STARTER_PACK
}

TEST_F(MainMenuPurchaseTest, InTheSunsetsSecondPhaseEveryScreensPurchaseIsRefusedWithTheSunsetReason) {
  OpenWithProducts();
  // The second phase begins while the menu shows, after the products were fetched.
  const Svc::Compliance::Testing::SunsetActivationTesting retired(Svc::Compliance::SunsetState::Phase2);
  std::vector<Svc::Store::StorePurchaseFailureReason> reasons;
  // Registered before the first purchase, so that the refusal of each of the three is recorded.
  Core::ServiceLocator::Instance().GetService<Svc::Store::IStoreService>()->AddPurchaseFailedHandler(
      [&](const std::string&, Svc::Store::StorePurchaseFailureReason reason) { reasons.push_back(reason); });
  const std::vector<std::string> messages = BuyFromEveryScreen();
  // Round brackets make three copies of the reason; one for each screen's purchase, with no retry
  // and no second report.
  EXPECT_EQ(reasons, std::vector<Svc::Store::StorePurchaseFailureReason>(3, Svc::Store::StorePurchaseFailureReason::Sunset));
  EXPECT_EQ(messages, std::vector<std::string>(3, "text#15")) << "PURCHASE_ERROR";
  // The refusal comes before the platform is reached: not one purchase was started there, so
  // nothing could be charged or left unconfirmed.
  EXPECT_TRUE(stavo::Purchasing::PurchasingStandIn::Instance().StartedPurchases().empty());
  EXPECT_EQ(coins->balance, 100);
  EXPECT_FALSE(services->storeManager->hasCoinDoubler() || services->storeManager->hasStarterPack());
}

}  // namespace
}  // namespace Plovix::Scenes
