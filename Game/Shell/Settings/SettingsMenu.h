#pragma once
// The settings panel, grown out of the settings button: sound effects and reminders on and off with a
// floating confirmation, the support e-mail, the privacy settings, the game's social pages (on phones),
// the language popup, the about panel, and the restore of purchases, whose button this panel hides.
// Every press is tracked as a "ui" event. Main thread only.

#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/UpwardExpandingMenu.h"
#include "Game/Shell/Settings/ContactPages.h"
#include "Game/Shell/Widgets/ToggleSprites.h"

namespace Plovix::Shell::MenuSystem {

class SettingsMenu final : public UpwardExpandingMenu {
 public:
  static constexpr float ConfirmationRise = 25;
  static constexpr float ConfirmationTime = 1;

  SettingsMenu() : UpwardExpandingMenu(MenuType::Settings) {}

  // Scene data. The icon of the sound and notification buttons is the image on their first child.
  ToggleSprites soundSprites;
  ToggleSprites notificationSprites;
  stavo::Ref<stavo::Button> soundButton;
  stavo::Ref<stavo::Button> notificationButton;
  stavo::Ref<stavo::Button> privacysettingsbutton;
  stavo::Ref<stavo::Button> restorePurchaseButton;
  ContactPages contactPages;

  // The support e-mail's address, built from the user id and the app's version.
  std::string SupportMailUrl() const;

  void OnMenuWillAppear() override;

  // Button handlers.
  void OnSoundToogle();
  void OnNotificationToggle();
  void OnContact();
  void OnPrivacySettings();
  void OnFacebook();
  void OnTwitter();
  void OnRestorePurchases();
  void OnChangeLanguage();
  void OnAboutUs();
  void OnClose() { Close(); }

 protected:
  void OnCreated() override;

 private:
  void RefreshIcons();
  void Confirm(const stavo::Ref<stavo::Button>& above, bool on, LocalizationKeys onText, LocalizationKeys offText);
  static void SendUIEvent(const std::string& button, const std::string& state = {});
};

}  // namespace Plovix::Shell::MenuSystem
