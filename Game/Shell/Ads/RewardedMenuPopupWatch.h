#pragma once
// What the two main-menu rewarded-video popups do when the player taps watch or closes them.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Ads/RewardedSurfaces.h"
#include "Game/Shell/Menus/IMenuManager.h"

namespace Plovix::Shell::RewardedMenuPopupWatch {

// Shows a video on the popup's surface; the popup closes once it was credited. Without a video the
// popup closes and the "no videos" message comes up instead.
void Watch(const stavo::Ref<MenuSystem::IMenuManager>& menuManager, RewardedSurfaces surface);
// After the popup's own close.
void Cancelled();

}  // namespace Plovix::Shell::RewardedMenuPopupWatch
