/*
 * Both popups pass their surface here, and the outcome depends on whether a video is loaded at the
 * time of the tap. With one, the popup stays in the menu stack until the callback of a credited
 * video pops it. Without one, it is popped at once and a generic popup carries the message.
 */
#include "Game/Shell/Ads/RewardedMenuPopupWatch.h"

#include "Game/Shell/Ads/RewardedScreenParts.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Menus/GenericPopup.h"

namespace Plovix::Shell::RewardedMenuPopupWatch {

using TovelGames::Framework::Services::Advertising::AdTypes::RewardedAdNotificationType;

void Watch(const stavo::Ref<MenuSystem::IMenuManager>& menuManager, RewardedSurfaces surface) {
  const auto manager = RewardedVideoManager::Bound();
  if (manager && manager->isVideoAvailable()) {
    // The credited video will start the running reward's time afresh, so this tap is tracked as
    // "restart" and then as "videoStarted" too.
    if (manager->hasActiveRerward()) RewardedVideoManager::TrackEvent("restart");
    RewardedVideoManager::TrackEvent("videoStarted");
    manager->NotifyRewardedAd(RewardedAdNotificationType::DidPromptAccept | RewardedAdNotificationType::DidSurfaceClick,
                              surface);
    // The popup may be gone when the video ends; the stack is reached weakly.
    manager->ShowVideo(
        [menus = menuManager] {
          if (MenuSystem::IMenuManager* stack = menus.Get()) stack->Pop();
          RewardedVideoManager::TrackEvent("videoEnded");
        },
        surface);
    return;
  }
  if (!menuManager) return;
  // Popped first, so that the message takes the popup's place in the stack instead of lying on top
  // of it.
  menuManager->Pop();
  if (auto* popup = dynamic_cast<MenuSystem::GenericPopup*>(menuManager->PresentMenu(MenuSystem::MenuType::GenericPopup).Get())) {
    RewardedScreenParts::SetText(popup->infoText, RewardedScreenParts::Text(LocalizationKeys::NO_VIDEOS_AVAILABLE));
    popup->ShowSingleButton();
  }
  RewardedVideoManager::TrackEvent("noVideoAvailable");
}

void Cancelled() { RewardedVideoManager::TrackEvent("cancel"); }

}  // namespace Plovix::Shell::RewardedMenuPopupWatch
