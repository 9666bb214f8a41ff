#pragma once
// The level information: the current level and its progress, with the game time stopped while it shows.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/TimeStoppingPopup.h"

namespace Plovix::Game {

class LevelInfoPopup final : public Shell::MenuSystem::TimeStoppingPopup {
 public:
  LevelInfoPopup() : TimeStoppingPopup(Shell::MenuSystem::MenuType::LevelInformationPopup, true) {}

  // Scene data.
  stavo::Ref<Shell::ITextElement> levelText;
  stavo::Ref<Shell::IFillImage> progressImage;

  void OnMenuWillAppear() override;
};

}  // namespace Plovix::Game
