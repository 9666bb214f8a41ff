/*
 * Fills its texts when the popup is about to appear, from the bound manager's state at that
 * moment, and does not refresh them while it stays open. Tapping watch goes to the handling shared
 * with the other main-menu popup, and so does the tracking after a close.
 */
#include "Game/Shell/Ads/RewardedVideoLitePopup.h"

#include "Base/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/Ads/RewardedMenuPopupWatch.h"
#include "Game/Shell/Ads/RewardedScreenParts.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"

namespace Plovix::Shell {

using namespace RewardedScreenParts;
using TovelGames::Framework::Services::Advertising::AdTypes::RewardedAdNotificationType;

void RewardedVideoLitePopup::OnMenuWillAppear() {
  Popup::OnMenuWillAppear();
  const auto manager = RewardedVideoManager::Bound();
  // Without a manager the texts keep what they held and no prompt is reported to the ad engine.
  if (!manager) return;
  manager->NotifyRewardedAd(RewardedAdNotificationType::DidPrompt | RewardedAdNotificationType::DidSurface,
                            RewardedSurfaces::LiteMenuCoinMultiplier);
  const stavo::Ref<ITextElement> label =
      Watch ? Watch->GetSceneObject().GetComponentInChildren<ITextElement>(true) : stavo::Ref<ITextElement>();
  if (manager->hasActiveRerward()) {
    SetText(label, Text(LocalizationKeys::RESTART));
    SetText(info, Text(LocalizationKeys::TIME_REMAINING) + "\n" +
                      HoursAndMinutes(manager->activeReward->remainingTime().TotalSeconds()));
  } else {
    SetText(label, Text(LocalizationKeys::WATCH_NOW));
    // The text receives the full length of a reward in hours, not a time left: a duration of 7200
    // s is inserted as "2".
    SetText(info, sys::Format(Text(LocalizationKeys::WATCH_A_VIDEO_TO_REFRESH_DOUBLE_COINS), HoursText(manager->duration)));
  }
}

void RewardedVideoLitePopup::OnClose() {
  Popup::OnClose();
  RewardedMenuPopupWatch::Cancelled();
}

void RewardedVideoLitePopup::OnWatch() {
  RewardedMenuPopupWatch::Watch(menuManager(), RewardedSurfaces::LiteMenuCoinMultiplier);
}

}  // namespace Plovix::Shell
