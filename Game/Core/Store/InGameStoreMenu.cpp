/*
 * Forwards the popup's appearance steps to the shared store flow, and sets the time scale to 0
 * once shown and back to 1 when it starts to close.
 */
#include "Game/Core/Store/InGameStoreMenu.h"

#include "Engine/Core/Time.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {

// The callbacks run when the flow calls them, so didGameFinish may be set after construction.
InGameStoreMenu::InGameStoreMenu()
    : Popup(Shell::MenuSystem::MenuType::InGameStore),
      flow_(content, {[this] { return menuManager().Get(); },
                      [this] { return std::string(didGameFinish ? "endgame" : "ingame"); },
                      [this] { PublishAdsRemoved(); }}) {}

void InGameStoreMenu::OnMenuWillAppear() {
  Popup::OnMenuWillAppear();
  flow_.OnWillAppear();
}

void InGameStoreMenu::OnMenuDidAppear() {
  Popup::OnMenuDidAppear();
  stavo::Time::SetTimeScale(0);
  flow_.OnDidAppear();
}

void InGameStoreMenu::OnMenuWillDisappear() {
  Popup::OnMenuWillDisappear();
  stavo::Time::SetTimeScale(1);
}

void InGameStoreMenu::PublishAdsRemoved() {
  // Without a bound bus the purchase is simply not announced.
  if (auto bus = Shell::PlovixServiceProvider::GetService<MessageBus>()) {
    bus->Publish(MessageBus::Event(MessageBus::Topic::STORE_REMOVE_ADS, stavo::Ref<InGameStoreMenu>(*this)));
  }
}

}  // namespace Plovix::Game
