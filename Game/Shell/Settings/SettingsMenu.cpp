/*
 * Runs the settings panel: its button handlers toggle sound and notifications, open the contact
 * pages and other menus, and restore purchases. The switches are kept in the services and not in
 * the menu, so RefreshIcons reads them back whenever the menu is about to appear and after each
 * toggle. SendUIEvent reports presses to analytics, and Confirm shows a floating text after a
 * toggle.
 */
#include "Game/Shell/Settings/SettingsMenu.h"

#include <optional>
#include <vector>

#include "Base/Format.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Menus/ScreenParts.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"

namespace Plovix::Shell::MenuSystem {

namespace {

using TovelGames::Framework::Services::Settings::SettingsType;
using TovelGames::Framework::Services::Store::Product;

// A line break in percent-encoded form, since a raw one is not valid inside the mail link.
constexpr const char* kEncodedLineFeed = "%0A";

const char* BoolText(bool value) { return value ? "true" : "false"; }

bool OnPhone() {
  const stavo::RuntimePlatform platform = stavo::Application::platform();
  return platform == stavo::RuntimePlatform::Android || platform == stavo::RuntimePlatform::IPhonePlayer;
}

void ShowIcon(const stavo::Ref<stavo::Button>& button, const ToggleSprites& sprites, bool on) {
  if (const stavo::Button* target = button.Get()) sprites.ShowOn(*target, on);
}

}  // namespace

void SettingsMenu::OnCreated() {
  UpwardExpandingMenu::OnCreated();
  if (restorePurchaseButton) restorePurchaseButton->GetSceneObject().SetActive(false);
}

void SettingsMenu::OnMenuWillAppear() {
  UpwardExpandingMenu::OnMenuWillAppear();
  RefreshIcons();
}

void SettingsMenu::RefreshIcons() {
  ShowIcon(notificationButton, notificationSprites, ServiceProvider::GetNotificationProvider()->IsEnabled());
  ShowIcon(soundButton, soundSprites, ServiceProvider::GetSettings()->GetSettingBool(SettingsType::SFX));
}

void SettingsMenu::SendUIEvent(const std::string& button, const std::string& state) {
  TovelGames::Framework::Services::Analytics::AnalyticsStringMap parameters;
  parameters.Set("type", "settings");
  parameters.Set("button", button);
  parameters.Set("state", state);
  ServiceProvider::GetAnalytics()->TrackEvent("ui", parameters);
}

void SettingsMenu::Confirm(const stavo::Ref<stavo::Button>& above, bool on, LocalizationKeys onText, LocalizationKeys offText) {
  FloatingTextManager::Options options;
  // Without a button the text keeps the default position of Options; otherwise it is placed
  // ConfirmationRise above the button in world space.
  if (above) options.popupPosition = stavo::WorldPositionOf(above->GetSceneObject()) + stavo::Vector3{0, ConfirmationRise, 0};
  options.timeOnScreen = ConfirmationTime;
  FloatingTextManager::CreateFloatingText(ScreenParts::Text(on ? onText : offText), options);
}

void SettingsMenu::OnSoundToogle() {
  auto settings = ServiceProvider::GetSettings();
  // Read once before the write: with sound on, wasOn is true, false is stored, and the event
  // carries "false" beside the SOUNDS_OFF text.
  const bool wasOn = settings->GetSettingBool(SettingsType::SFX);
  settings->SetSetting(SettingsType::SFX, sys::Object(!wasOn));
  // SetSetting calls the setting's listeners before it returns, so they have reacted before the
  // data is persisted and the icon redrawn.
  ServiceProvider::GetDB()->PersistData();
  RefreshIcons();
  SendUIEvent("sound", BoolText(!wasOn));
  Confirm(soundButton, !wasOn, LocalizationKeys::SOUNDS_ON, LocalizationKeys::SOUNDS_OFF);
}

void SettingsMenu::OnNotificationToggle() {
  auto notifications = ServiceProvider::GetNotificationProvider();
  // The wanted state is worked out before the change and used for the event and the text, while
  // the icon asks the provider again.
  const bool nowOn = !notifications->IsEnabled();
  notifications->SetIsEnabled(nowOn);
  RefreshIcons();
  SendUIEvent("notification", BoolText(nowOn));
  Confirm(notificationButton, nowOn, LocalizationKeys::NOTIFICATIONS_ON, LocalizationKeys::NOTIFICATIONS_OFF);
}

std::string SettingsMenu::SupportMailUrl() const {
  namespace Infra = TovelGames::Framework::Core::Infra;
  // The fixed text is written already encoded because it goes into the URL unchanged, so added
  // words need the same form. Version 1.2.0 with build 45 gives Version:%201.2.0(45), then two
  // line feeds before the prompt.
  std::string body = "User%20ID:%20" + ServiceProvider::GetUserService()->GetUserId();
  body += kEncodedLineFeed;
  body += "Version:%20" + Infra::ApplicationInfo::Version() + "(" + std::to_string(Infra::ApplicationInfo::BuildNumber()) + ")";
  body += std::string(kEncodedLineFeed) + kEncodedLineFeed;
  body += "Type%20your%20message%20here:";
  body += std::string(kEncodedLineFeed) + kEncodedLineFeed;
  return "mailto:" + contactPages.supportEmail + "?subject=Plovix%20Support&body=" + body;
}

void SettingsMenu::OnContact() {
  // The link is built first, so a missing user service throws before the mail opens or the event
  // is sent.
  stavo::Application::OpenURL(SupportMailUrl());
  SendUIEvent("contact");
}

void SettingsMenu::OnPrivacySettings() {
  SendUIEvent("privacy_settings");
  ServiceProvider::GetComplianceService()->ShowPrivacySettingsDialog(nullptr);
}

void SettingsMenu::OnFacebook() {
  // Outside Android and iOS the press does nothing at all, not even send the event.
  if (!OnPhone()) return;
  SendUIEvent("facebook");
  stavo::Application::OpenURL(contactPages.facebookPage);
}

void SettingsMenu::OnTwitter() {
  if (!OnPhone()) return;
  SendUIEvent("twitter");
  stavo::Application::OpenURL(contactPages.twitterPage);
}

void SettingsMenu::OnRestorePurchases() {
  SendUIEvent("restorePurchase");
  LoadingCircle::Show();
  // Captured by the callback in place of this menu, which may be closed before the store answers.
  const stavo::Ref<IMenuManager> manager = menuManager();
  ServiceProvider::GetStore()->RestorePurchases([manager](bool success, const std::optional<std::vector<Product>>& restored) {
    // First in the callback, so the circle goes away on the early returns below as well.
    LoadingCircle::Hide();
    IMenuManager* stack = manager.Get();
    if (stack == nullptr) return;
    auto* popup = dynamic_cast<GenericPopup*>(stack->PresentMenu(MenuType::GenericPopup).Get());
    if (popup == nullptr) return;
    popup->ShowSingleButton();
    std::string message;
    // Three outcomes: a failed call shows STORE_CONNECTION_ERROR, a success with at least one
    // product shows RESTORE_SUCCESS, and a success with no list or an empty one shows
    // RESTORE_ERROR.
    if (!success) {
      message = ScreenParts::Text(LocalizationKeys::STORE_CONNECTION_ERROR);
    } else if (restored && !restored->empty()) {
      message = sys::Format(ScreenParts::Text(LocalizationKeys::RESTORE_SUCCESS), std::string());
    } else {
      message = ScreenParts::Text(LocalizationKeys::RESTORE_ERROR);
    }
    ScreenParts::SetText(popup->infoText, std::move(message));
  });
}

void SettingsMenu::OnChangeLanguage() {
  IMenuManager* stack = menuManager().Get();
  if (stack == nullptr) return;
  // Settings leaves the stack before the language popup enters, so closing that popup does not
  // lead back here. The lines from here on use only the local stack pointer, so they do not depend
  // on this menu outliving the Pop.
  stack->Pop();
  stack->PresentMenu(MenuType::Language);
}

void SettingsMenu::OnAboutUs() {
  SendUIEvent("about");
  // Unlike the language popup, this one is presented without popping the settings menu first.
  if (IMenuManager* stack = menuManager().Get()) stack->PresentMenu(MenuType::AboutUs);
}

}  // namespace Plovix::Shell::MenuSystem
