/*
 * Turns the popup's buttons into a changed sound setting, a request on the game's bus or a pop of
 * the menu. The setting is the one record of the sound state: the icon is drawn from it each time
 * and no copy is kept here. Restart and home hand their request to AfterDeferredPurchases as a
 * callback instead of publishing it themselves.
 */
#include "Game/Core/Menus/PauseMenu.h"

#include "Game/Core/Menus/DeferredPurchases.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Settings/SettingsType.h"

namespace Plovix::Shell::MenuSystem {
namespace {

using TovelGames::Framework::Services::Settings::SettingsType;
using Topic = Game::MessageBus::Topic;

bool SoundOn() { return ServiceProvider::GetSettings()->GetSettingBool(SettingsType::SFX); }

void PublishOnGameBus(Topic topic, sys::Object origin) {
  // Without a bus the request is dropped.
  if (const auto bus = PlovixServiceProvider::GetService<Game::MessageBus>()) {
    bus->Publish(Game::MessageBus::Event(topic, std::move(origin)));
  }
}

}  // namespace

void PauseMenu::OnMenuWillAppear() {
  TimeStoppingPopup::OnMenuWillAppear();
  RefreshSoundIcon();
}

void PauseMenu::RefreshSoundIcon() const {
  if (const stavo::Button* button = soundButton.Get()) soundSprites.ShowOn(*button, SoundOn());
}

void PauseMenu::OnSoundToggle() {
  ServiceProvider::GetSettings()->SetSetting(SettingsType::SFX, sys::Object(!SoundOn()));
  ServiceProvider::GetDB()->PersistData();
  // Must follow SetSetting, because the icon is chosen by reading the setting back.
  RefreshSoundIcon();
}

void PauseMenu::OnRestart() {
  const stavo::Ref<Menu> self(*this);
  AfterDeferredPurchases([self] { PublishOnGameBus(Topic::GAME_RESTART, sys::Object(self)); });
}

void PauseMenu::OnHome() {
  AfterDeferredPurchases([] { PublishOnGameBus(Topic::GAME_GO_HOME, {}); });
}

void PauseMenu::OnPlay() {
  if (IMenuManager* menus = menuManager().Get()) menus->Pop();
  AfterDeferredPurchases({});
}

}  // namespace Plovix::Shell::MenuSystem
