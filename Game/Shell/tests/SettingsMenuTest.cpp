// The settings panel and the language popup on the real screen stack, over the game's real settings
// and texts: the toggles with their icons, events and confirmations, the support mail, the restore
// outcomes, and the about and language screens it opens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Format.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Notifications/INotificationProvider.h"
#include "Game/Shell/Settings/LanguageButton.h"
#include "Game/Shell/Settings/LanguageMenu.h"
#include "Game/Shell/Settings/SettingsMenu.h"
#include "Game/Shell/Testing/ImageDoubles.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Game/Shell/Testing/TextLabel.h"
#include "Game/Shell/Widgets/AboutUsPanel.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Game/Shell/tests/ShellServicesTestSupport.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Analytics = TovelGames::Framework::Services::Analytics;
namespace Store = TovelGames::Framework::Services::Store;
using MenuSystem::MenuType;
using ::testing::_;

// A provider whose only state is the flag, which starts on, so the panel first shows the "on"
// bell. The test reads the flag directly to see that a toggle reached the provider.
class SwitchableNotifications final : public Core::AbstractService, public INotificationProvider {
 public:
  bool IsEnabled() const override { return enabled; }
  void SetIsEnabled(bool on) override { enabled = on; }
  void SendNotification(std::int32_t, std::string, std::string, sys::DateTime) override {}
  void Init() override {}
  void RegisterNotificationService() override {}
  bool enabled = true;
};

// A sprite with nothing but a name, by which a test recognises the picture an icon shows.
std::shared_ptr<const stavo::Sprite> Named(std::string name) {
  auto sprite = std::make_shared<stavo::Sprite>();
  sprite->name = std::move(name);
  return sprite;
}

// A screen for the root that completes at once.
class Root final : public MenuSystem::Menu {
 public:
  Root() : Menu(MenuType::Main) {}
  void Present(std::function<void()> onComplete) override { onComplete(); }
};

// Each test gets a whole stack: the services, then the screens under "Menus", then the manager
// that presents them. Tests call the panel's handlers and look at the results from outside: the
// settings, the icons, the recorded events, the popup text and the active screen.
class SettingsMenuTest : public Testing::ShellServicesTest {
 protected:
  SettingsMenuTest() {
    Boot(stavo::SystemLanguage::English);
    LoadSettings(true);
    // Keeps the "ui" events alone, so the counts and lists in the tests cover button events and
    // nothing else that gets tracked.
    ON_CALL(*analytics, TrackEvent(_, _))
        .WillByDefault([this](std::string_view name, const std::optional<Analytics::AnalyticsStringMap>& data) {
          if (name == "ui") events.push_back(Analytics::Testing::EntriesOf(data));
        });
    Locator().LoadServices(Core::ServiceBatch()
                               .Add<Analytics::IAnalyticsService>(analytics)
                               .Add<INotificationProvider>(notifications)
                               .Add<TovelGames::Framework::Services::User::IUserService>(
                                   std::make_shared<TovelGames::Framework::Services::User::Testing::FixedUserService>())
                               .Add<Store::IStore>(store));
    // The reset needs no object, so it acts on state that outlives the fixture; the destructor
    // repeats it for the next test.
    FloatingTextManager::ResetDefaults();
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    stavo::SceneObject& canvas = NewObject("Canvas");
    canvas.AddComponent<stavo::Canvas>();
    menus_ = &NewObject("Menus");
    menus_->GetTransform().SetParent(&canvas.GetTransform(), false);
    // The root is the one screen made active before the manager starts; Screen leaves the others
    // hidden.
    auto root = Screen<Root>("Main");
    root->GetSceneObject().SetActive(true);

    settings = Screen<MenuSystem::SettingsMenu>("Settings");
    // The order matters: the sprite for "on" comes first, the one for "off" second.
    settings->soundSprites = {Named("sound_on"), Named("sound_off")};
    settings->notificationSprites = {Named("bell_on"), Named("bell_off")};
    settings->soundButton = Child<stavo::Button>(settings->GetSceneObject(), "Sound");
    // The icon is not assigned to the panel, which can reach it only as a child of the button.
    soundIcon = Child<Testing::SpriteImage>(settings->soundButton->GetSceneObject(), "Icon");
    settings->notificationButton = Child<stavo::Button>(settings->GetSceneObject(), "Notifications");
    notificationIcon = Child<Testing::SpriteImage>(settings->notificationButton->GetSceneObject(), "Icon");
    settings->restorePurchaseButton = Child<stavo::Button>(settings->GetSceneObject(), "Restore");
    // The first page is the address the support mail goes to.
    settings->contactPages = {"help@plovix.example", "https://facebook.example/plovix", "https://twitter.example/plovix"};

    about = Screen<MenuSystem::AboutUsPanel>("About");
    language = Screen<MenuSystem::LanguageMenu>("Language");
    stavo::SceneObject& list = NewObject("List");
    list.GetTransform().SetParent(&language->GetTransform(), false);
    language->content = stavo::Ref<stavo::SceneObject>(list);
    // Builds one entry of the language list: a Button to click, a LanguageButton, and a child
    // whose label serves as nameText. It makes the child in the world of the given button, so it
    // needs nothing from the fixture.
    language->languageButtonTemplate.emplace("LanguageButton", [](stavo::SceneObject& button) {
      button.AddComponent<stavo::Button>();
      auto entry = button.AddComponent<LanguageButton>();
      stavo::SceneObject& name = *button.GetWorld().CreateObject("Name");
      name.GetTransform().SetParent(&button.GetTransform(), false);
      entry->nameText = name.AddComponent<Testing::TextLabel>();
    });
    language->scrollToTop = [this] { ++scrolledToTop; };
    message = Screen<MenuSystem::GenericPopup>("Message", MenuType::GenericPopup, true);
    message->infoText = Child<Testing::TextLabel>(message->GetSceneObject(), "Text");

    // The manager comes after all screens are in place under "Menus", and the frames that follow
    // let it start before a test presents anything. The empty second setting means there is no
    // purchase information controller.
    manager = menus_->AddComponent<MenuSystem::MenuManager>(MenuSystem::MenuManager::Settings{root, {}});
    Host().RunFrames(2);
  }
  ~SettingsMenuTest() override { FloatingTextManager::ResetDefaults(); }

  // Hides the object before adding the component, so that a screen is inactive from the start and
  // appears only when it is presented.
  template <class T, class... Args>
  stavo::Ref<T> Screen(const std::string& name, Args&&... args) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&menus_->GetTransform(), false);
    object.SetActive(false);
    return object.AddComponent<T>(std::forward<Args>(args)...);
  }
  // Unlike a screen, a child stays active itself, so it shows and hides with its parent.
  template <class T>
  stavo::Ref<T> Child(stavo::SceneObject& parent, const std::string& name) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object.AddComponent<T>();
  }
  // Presents a screen and lets its presentation end.
  void Open(MenuType type) {
    // Presenting takes frames, so the wait must follow before a test looks at the finished screen;
    // 60 bounds the wait.
    manager->PresentMenu(type);
    Host().RunUntil([&] { return !manager->isPresenting(); }, 60);
  }
  stavo::Ref<MenuSystem::Menu> Active() const { return manager->activeMenu(); }
  // Collects the text of every stavo::TextLabel the engine finds, not just the floating ones. The
  // tests compare the exact set, so another such label in the fixture's scene would break them.
  std::vector<std::string> FloatingTexts() {
    std::vector<std::string> texts;
    for (const auto& label : GetEngine().FindObjectsOfType<stavo::TextLabel>()) texts.push_back(label->text());
    return texts;
  }
  bool Sfx() { return settings_->GetSettingBool(Testing::SettingsType::SFX); }
  std::string MessageShown() const { return message->infoText->GetText(); }

  std::shared_ptr<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  std::shared_ptr<SwitchableNotifications> notifications = std::make_shared<SwitchableNotifications>();
  std::shared_ptr<Testing::ScriptedStore> store = std::make_shared<Testing::ScriptedStore>(std::make_shared<StoreConfig>());
  // One element per "ui" event in the order of tracking, each holding the event's data as key and
  // value pairs.
  std::vector<std::vector<std::pair<std::string, std::optional<std::string>>>> events;
  stavo::SceneObject* menus_ = nullptr;
  stavo::Ref<MenuSystem::MenuManager> manager;
  stavo::Ref<MenuSystem::SettingsMenu> settings;
  stavo::Ref<Testing::SpriteImage> soundIcon;
  stavo::Ref<Testing::SpriteImage> notificationIcon;
  stavo::Ref<MenuSystem::AboutUsPanel> about;
  stavo::Ref<MenuSystem::LanguageMenu> language;
  stavo::Ref<MenuSystem::GenericPopup> message;
  int scrolledToTop = 0;
};

using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;
// The data expected from a button of this panel. Entries are compared as a list, so type, button
// and state must stay in this order.
Entries Ui(const char* button, const char* state) {
  return {{"type", "settings"}, {"button", button}, {"state", state}};
}

TEST_F(SettingsMenuTest, TheTogglesSwitchTheirSettingIconEventAndConfirmation) {
  Open(MenuType::Settings);
  EXPECT_FALSE(settings->restorePurchaseButton->GetSceneObject().ActiveSelf()) << "the panel offers no restore";
  // Expects the icon that matches the current setting, so this check holds whichever way the
  // setting starts.
  EXPECT_EQ(soundIcon->sprite()->name, Sfx() ? "sound_on" : "sound_off");
  EXPECT_EQ(notificationIcon->sprite()->name, "bell_on");
  EXPECT_TRUE(soundIcon->nativeSize());

  // The steps below count on the sound being on; stopping here avoids a row of misleading
  // failures.
  ASSERT_TRUE(Sfx());
  // Two calls lead from on to off and back, which shows that the handler flips the current value
  // and does not just set one.
  settings->OnSoundToogle();
  EXPECT_FALSE(Sfx());
  EXPECT_EQ(soundIcon->sprite()->name, "sound_off");
  settings->OnSoundToogle();
  EXPECT_TRUE(Sfx());
  settings->OnNotificationToggle();
  EXPECT_FALSE(notifications->enabled);
  EXPECT_EQ(notificationIcon->sprite()->name, "bell_off");

  // The state in an event is the value after the toggle: the first call turns the sound off and
  // reports "false", the second reports "true".
  EXPECT_EQ(events, (std::vector<Entries>{Ui("sound", "false"), Ui("sound", "true"), Ui("notification", "false")}));
  // No frame has run since the first toggle, so all three confirmations exist side by side. The
  // order in which the engine finds them is left open.
  EXPECT_THAT(FloatingTexts(), ::testing::UnorderedElementsAre(*localization_->GetString(LocalizationKeys::SOUNDS_OFF),
                                                               *localization_->GetString(LocalizationKeys::SOUNDS_ON),
                                                               *localization_->GetString(LocalizationKeys::NOTIFICATIONS_OFF)));
  // Enough frames to outlast the second for which a confirmation stays.
  Host().RunFrames(80);
  EXPECT_TRUE(FloatingTexts().empty()) << "the confirmations are gone after a second";
}

TEST_F(SettingsMenuTest, TheSupportMailCarriesTheUserIdAndVersionWithEncodedLineFeeds) {
  namespace Infra = Core::Infra;
  // The build number follows in parentheses: version 1.2 with build 34 would read "1.2(34)".
  // Taking both from ApplicationInfo keeps the test valid when the version changes.
  const std::string version = Infra::ApplicationInfo::Version() + "(" + std::to_string(Infra::ApplicationInfo::BuildNumber()) + ")";
  // Spaces are written as %20 and line feeds as %0A. Decoded, the body has a line with the user
  // id, a line with the version, a blank line, the prompt, and another blank line before the
  // user's own text.
  EXPECT_EQ(settings->SupportMailUrl(),
            "mailto:help@plovix.example?subject=Plovix%20Support&body=User%20ID:%20u1%0AVersion:%20" + version +
                "%0A%0AType%20your%20message%20here:%0A%0A");
  // The panel is never presented in this test; the contact handlers have to work without that.
  settings->OnContact();
  EXPECT_EQ(events, (std::vector<Entries>{Ui("contact", "")}));
  // On a phone the social pages open and count; elsewhere they do neither.
  settings->OnFacebook();
  settings->OnTwitter();
  EXPECT_EQ(events, (std::vector<Entries>{Ui("contact", ""), Ui("facebook", ""), Ui("twitter", "")}));
  // Switches the platform under the running panel, so the handlers must ask for it at each call.
  // The two calls that follow add nothing to the three events so far.
  GetEngine().GetApplication().platform = stavo::RuntimePlatform::LinuxPlayer;
  settings->OnFacebook();
  settings->OnTwitter();
  EXPECT_EQ(events.size(), 3U);
}

TEST_F(SettingsMenuTest, ARestoreShowsSuccessNothingRestoredOrTheConnectionError) {
  Open(MenuType::Settings);
  struct Case {
    bool success;
    bool withProduct;
    LocalizationKeys shown;
  };
  // The cases are a success with a product, a success with an empty list, and a failure. The
  // second counts as "nothing restored" and shows RESTORE_ERROR, while only the third shows the
  // connection error.
  for (const Case& restore : {Case{true, true, LocalizationKeys::RESTORE_SUCCESS}, Case{true, false, LocalizationKeys::RESTORE_ERROR},
                              Case{false, false, LocalizationKeys::STORE_CONNECTION_ERROR}}) {
    store->restoreSucceeds = restore.success;
    // Without a product the optional still holds a list, an empty one. The last two cases
    // therefore differ in restoreSucceeds alone.
    store->restored = restore.withProduct ? std::optional(std::vector<Store::Product>{StoreConfig().defaultProducts()[0]})
                                          : std::optional(std::vector<Store::Product>{});
    settings->OnRestorePurchases();
    // Checked before any frame runs, so the circle must already be hidden when the handler
    // returns.
    EXPECT_FALSE(MenuSystem::LoadingCircle::isVisible());
    Host().RunUntil([&] { return !manager->isPresenting(); }, 60);
    EXPECT_EQ(Active(), stavo::Ref<MenuSystem::Menu>(message));
    // The success text is a format string and is expected with its argument filled in; the other
    // two are shown as they are stored.
    const std::string expected = restore.shown == LocalizationKeys::RESTORE_SUCCESS
                                     ? sys::Format(*localization_->GetString(restore.shown), std::string())
                                     : *localization_->GetString(restore.shown);
    EXPECT_EQ(MessageShown(), expected);
    // Takes the popup away again, so the next case starts from the panel and cannot pass on the
    // message of this one.
    manager->Pop();
  }
  // Each restore is tracked once, whatever its outcome.
  EXPECT_EQ(events.size(), 3U);
  EXPECT_EQ(events[0], Ui("restorePurchase", ""));
}

TEST_F(SettingsMenuTest, AboutOpensOverThePanelAndTheLanguagePopupReplacesIt) {
  Open(MenuType::Settings);
  settings->OnAboutUs();
  Host().RunUntil([&] { return !manager->isPresenting(); }, 60);
  EXPECT_EQ(Active(), stavo::Ref<MenuSystem::Menu>(about));
  // The panel stays in the stack below the about screen, as its presenter.
  EXPECT_EQ(about->presentingMenu, stavo::Ref<MenuSystem::Menu>(settings));
  // Back to the panel, from which the language popup is opened next.
  manager->Pop();

  settings->OnChangeLanguage();
  EXPECT_FALSE(settings->GetSceneObject().ActiveSelf()) << "the panel is popped at once, without its animation";
  Host().RunUntil([&] { return !manager->isPresenting(); }, 60);
  EXPECT_EQ(Active(), stavo::Ref<MenuSystem::Menu>(language));
  // The panel was popped first, so the popup's presenter is the root and closing it leads there,
  // not back to the settings.
  EXPECT_EQ(language->presentingMenu->type(), MenuType::Main);
  // Gives the popup a few frames to fill its list and scroll; the scroll must happen exactly once.
  Host().RunFrames(3);
  EXPECT_EQ(scrolledToTop, 1);
  const auto buttons = language->content->GetComponentsInChildren<LanguageButton>();
  std::vector<std::string> names;
  for (const auto& button : buttons) names.push_back(button->nameText->GetText());
  // Each language is named in itself. The order counts too: the next test picks its buttons by
  // index, 0 for Deutsch and 1 for English.
  EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Español", "Français", "Italiano", "Português (BR)",
                                             "русский язык", "Türkçe"}));
}

TEST_F(SettingsMenuTest, ChoosingALanguageSwitchesTheTextsAndTheActiveOneOnlyCloses) {
  Open(MenuType::Language);
  // The buttons must exist before they are collected below.
  Host().RunFrames(3);
  int changes = 0;
  localization_->AddOnLanguageChange([&](auto&) { ++changes; });
  // These references are used again after the popup is reopened, so the test relies on the popup
  // keeping its buttons between two openings.
  const auto buttons = language->content->GetComponentsInChildren<stavo::Button>();
  // Guards the indexing that follows.
  ASSERT_EQ(buttons.size(), 8U);
  ASSERT_TRUE(buttons[1]->Click());  // English, already active
  // Choosing the active language raises no change, yet the popup closes, and it does so without a
  // frame being run.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Active()->type(), MenuType::Main);

  Open(MenuType::Language);
  // No extra frames are needed this time, as the button comes from the first opening.
  ASSERT_TRUE(buttons[0]->Click());  // Deutsch
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization_->activeLanguage(), Testing::Language::DE);
  EXPECT_EQ(Active()->type(), MenuType::Main);
}

}  // namespace
}  // namespace Plovix::Shell
