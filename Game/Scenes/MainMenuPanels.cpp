// The panels that grow out of the main menu's buttons: the levels with their level information, the
// settings with the language popup and the about panel, and the store.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Rendering/Sprites.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Core/Menus/LevelButton.h"
#include "Game/Core/Menus/LevelInfoPopup.h"
#include "Game/Core/Menus/LevelsMenu.h"
#include "Game/Scenes/MainMenuScreenParts.h"
#include "Game/Scenes/Ui/LevelInfoPanel.h"
#include "Game/Scenes/Ui/StoreShelf.h"
#include "Game/Shell/Settings/ContactPages.h"
#include "Game/Shell/Settings/LanguageButton.h"
#include "Game/Shell/Settings/LanguageMenu.h"
#include "Game/Shell/Settings/SettingsMenu.h"
#include "Game/Shell/Store/StoreMenu.h"
#include "Game/Shell/Widgets/AboutUsPanel.h"
#include "Game/Shell/Widgets/ButtonAudio.h"

namespace Plovix::Scenes::MainMenuParts {

namespace {

using namespace Shell::MenuSystem;
using Ui::At;
using Ui::Fill;
using stavo::Vector2;

// The lambda builds under whatever root it is handed and captures nothing, so an instance depends
// on no object of the menu.
stavo::Prefab LevelButtonTemplate() {
  return stavo::Prefab("LevelButton", [](stavo::SceneObject& root) {
    root.AddComponent<stavo::RectTransform>()->SetSizeDelta({160, 160});
    const auto level = root.AddComponent<Game::LevelButton>();
    level->Self = root.AddComponent<stavo::Button>();
    // Made after the scene's audio manager equipped its buttons: the template brings its own click.
    root.AddComponent<Shell::ButtonAudio>();
    // The locked face and the unlocked one below fill the same 160 by 160 square, each with its
    // parts as children, so switching one object switches the whole face.
    stavo::SceneObject& lock = Ui::Image(root, "Lock", Fill(), "button-secondary", stavo::Color::FromRgb8(214, 218, 228))->GetSceneObject();
    Ui::Image(lock, "Icon", At(kCentre, {0, 6}, {80, 80}), "lock", Ui::Colors::Muted);
    level->Lock = stavo::Ref<stavo::SceneObject>(lock);
    stavo::SceneObject& unlocked = Ui::Image(root, "Unlocked", Fill(), "button-secondary", Ui::Colors::Accent)->GetSceneObject();
    level->Unlocked = stavo::Ref<stavo::SceneObject>(unlocked);
    level->Text = Ui::Label(unlocked, "Number", At(kCentre, {0, 6}, {150, 140}), "", 64, Ui::Colors::OnColor);
  });
}

}  // namespace

// Builds the levels panel and the level information popup. main->LevelsButton must be set already,
// because its rectangle is read at once as the place the panel grows from.
void BuildLevels(stavo::SceneObject& menus, const stavo::Ref<Game::MainMenu>& main) {
  const auto levels = Screen<Game::LevelsMenu>(menus, "Levels");
  levels->initiatingRect = main->LevelsButton->GetSceneObject().GetComponent<stavo::RectTransform>();
  stavo::SceneObject& content = GrowingPanel(levels->GetSceneObject(), Key::LEVELS, {1, 0}, 60 + UpwardExpandingMenu::ExtensionHeight);
  levels->content = content.GetComponent<stavo::RectTransform>();
  stavo::SceneObject& buttons = Ui::ScrollList(content, 200, 40);
  // Five cells of 160 with four gaps of 26 make a row of 5 * 160 + 4 * 26 = 904 units. The cell
  // size repeats the size in LevelButtonTemplate, so change the two together.
  const auto grid = buttons.AddComponent<stavo::GridLayoutGroup>();
  grid->SetColumnCount(5);
  grid->SetCellSize({160, 160});
  grid->SetSpacing({26, 26});
  grid->SetPadding({0, 0, 10, 10});
  levels->LevelsContent = stavo::Ref<stavo::SceneObject>(buttons);
  levels->LevelButton = LevelButtonTemplate();
  // The menu gets the button itself and no click is bound here, unlike the close buttons of the
  // settings and the store, which are bound to OnClose where they are built.
  levels->CloseButton = CloseButton(content);

  const auto info = Screen<Game::LevelInfoPopup>(menus, "LevelInformation");
  Ui::LevelInfoPanel(PopupPanel(info, Key::LEVEL, Ui::LevelInfoPanelSize), *info);
}

// Builds three screens: the settings panel that grows from the opener, the language popup and the
// about panel. The opener's rectangle is read here, so the button must exist before the call.
void BuildSettings(stavo::SceneObject& menus, const stavo::Ref<stavo::Button>& opener) {
  const auto settings = Screen<SettingsMenu>(menus, "Settings");
  settings->initiatingRect = opener->GetSceneObject().GetComponent<stavo::RectTransform>();
  settings->contactPages = Shell::ContactPages::Load();
  stavo::SceneObject& content = GrowingPanel(settings->GetSceneObject(), Key::SETTINGS, {1, 0}, 60 + UpwardExpandingMenu::ExtensionHeight);
  settings->content = content.GetComponent<stavo::RectTransform>();
  settings->soundSprites = {stavo::Sprites::Load("sound-on"), stavo::Sprites::Load("sound-off")};
  settings->notificationSprites = {stavo::Sprites::Load("notifications-on"), stavo::Sprites::Load("notifications-off")};
  struct Entry {
    const char* name;
    const char* icon;
    Ui::Text caption;
    void (SettingsMenu::*handler)();
  };
  // The order is both the order on screen and the meaning of the indexes used after the loop, so a
  // row inserted or moved here needs those indexes changed too.
  const std::vector<Entry> entries = {
      {"Sound", "sound-on", Key::SOUND, &SettingsMenu::OnSoundToogle},
      {"Notifications", "notifications-on", Key::REMINDERS, &SettingsMenu::OnNotificationToggle},
      {"Language", "globe", Key::LANGUAGE, &SettingsMenu::OnChangeLanguage},
      {"Contact", "mail", Key::CONTACT_US, &SettingsMenu::OnContact},
      {"Privacy", "shield", Key::PRIVACY, &SettingsMenu::OnPrivacySettings},
      {"Facebook", "share", "Facebook", &SettingsMenu::OnFacebook},
      {"Twitter", "share", "Twitter", &SettingsMenu::OnTwitter},
      {"About", "info", Key::ABOUT_US, &SettingsMenu::OnAboutUs},
      {"Restore", "cart", Key::RESTORE_PURCHASE, &SettingsMenu::OnRestorePurchases}};
  // Rows are 150 high and go down by 176, which leaves 26 between them: the first sits at -260,
  // the second at -436 and the ninth at -260 - 8 * 176 = -1668.
  float y = -260;
  std::vector<stavo::Ref<stavo::Button>> buttons;
  for (const Entry& entry : entries) {
    // The icon is the button's first child: the panel swaps the on-off sprites there.
    buttons.push_back(Ui::Button(content, entry.name, At(kTop, {0, y}, {800, 150})));
    stavo::SceneObject& row = buttons.back()->GetSceneObject();
    Ui::Image(row, "Icon", At(kLeft, {110, 6}, {128, 128}), entry.icon, Ui::Colors::Accent);
    Ui::Label(row, "Caption", At(kCentre, {70, 6}, {500, 70}), entry.caption, 52, Ui::Colors::Ink, kStart);
    OnClick(buttons.back(), settings, entry.handler);
    y -= 176;
  }
  // Rows are picked by their position in entries: 0 is the sound, 1 the notifications, 4 the
  // privacy and 8 the restore row.
  settings->soundButton = buttons[0];
  settings->notificationButton = buttons[1];
  settings->privacysettingsbutton = buttons[4];
  settings->restorePurchaseButton = buttons[8];
  OnClick(CloseButton(content), settings, &SettingsMenu::OnClose);

  const auto language = Screen<LanguageMenu>(menus, "Language");
  stavo::SceneObject& languagePanel = PopupPanel(language, Key::LANGUAGE, {860, 1380});
  stavo::SceneObject& list = Ui::ScrollList(languagePanel, 220, 60);
  // The column places the buttons but leaves their size alone: with control and expansion off,
  // each keeps the 640 by 120 of its template, and the spacing of 20 puts the next one 140 further
  // down.
  const auto column = list.AddComponent<stavo::VerticalLayoutGroup>();
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  column->SetChildAlignment(stavo::LayoutAlignment::UpperCenter);
  column->SetSpacing(20);
  column->SetPadding({0, 0, 10, 10});
  language->content = stavo::Ref<stavo::SceneObject>(list);
  // ScrollList returns the inner content object, and the ScrollRect sits on its direct parent;
  // putting another object between the two would break this lookup.
  const auto scroll = list.GetTransform().Parent()->GetSceneObject().GetComponent<stavo::ScrollRect>();
  // The popup gets a callback instead of the view. The captured ref is checked at each call, so a
  // call that finds no view does nothing; a y of 1 is the top end of the list.
  language->scrollToTop = [scroll] {
    if (stavo::ScrollRect* view = scroll.Get()) view->SetNormalizedPosition({1, 1});
  };
  // The template is constructed in place in the popup's field. It brings its own ButtonAudio for
  // the same reason as the level button's template.
  language->languageButtonTemplate.emplace("LanguageButton", [](stavo::SceneObject& root) {
    root.AddComponent<stavo::RectTransform>()->SetSizeDelta({640, 120});
    Ui::Image(root, "Frame", Fill(), "button-secondary");
    root.AddComponent<stavo::Button>();
    root.AddComponent<Shell::ButtonAudio>();
    root.AddComponent<Shell::LanguageButton>()->nameText = Ui::Label(root, "Name", At(kCentre, {0, 6}, {560, 70}), "", 52);
  });

  const auto about = Screen<AboutUsPanel>(menus, "AboutUs");
  Ui::Dimmer(about->GetSceneObject());
  stavo::SceneObject& text = Ui::Panel(about->GetSceneObject(), "Credits", Fill(80));
  // The mask cuts the sliding text off at the edges of this panel, which lies 80 inside the
  // screen, so the text can move past them without showing outside.
  text.AddComponent<stavo::RectMask2D>();
  about->TextContainer = stavo::Ref<stavo::SceneObject>(text);
  about->SlidingText = stavo::Ref<stavo::SceneObject>(
      Ui::Label(text, "Sliding", At(kCentre, {}, {900, 1200}), "PLOVIX\nA merge puzzle by TovelGames", 56, Ui::Colors::OnColor)
          ->GetSceneObject());
  about->CloseButton = CloseButton(about->GetSceneObject());
}

void BuildStore(stavo::SceneObject& menus, const stavo::Ref<stavo::Button>& opener) {
  const auto store = Screen<StoreMenu>(menus, "Store");
  store->initiatingRect = opener->GetSceneObject().GetComponent<stavo::RectTransform>();
  stavo::SceneObject& content = GrowingPanel(store->GetSceneObject(), Key::STORE, {0, 0}, 60);
  // The qualified name selects the content field of the ExpandingMenu base, even if StoreMenu has
  // a member of the same name.
  store->ExpandingMenu::content = content.GetComponent<stavo::RectTransform>();
  OnClick(CloseButton(content), store, &StoreMenu::OnClose);
  Ui::StoreShelf(content, store, -320);
}

}  // namespace Plovix::Scenes::MainMenuParts
