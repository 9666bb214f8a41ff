#pragma once
// The two explanations the game-over screen opens from its counters' question marks: the coins (the
// game time stands still while it is up) and the merges. Each tells analytics which one is shown; the
// game-over screen copies its counter's text into the popup's.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/TimeStoppingPopup.h"

namespace Plovix::Shell::MenuSystem {

class CoinInfoPopup final : public TimeStoppingPopup {
 public:
  CoinInfoPopup() : TimeStoppingPopup(MenuType::CoinInformationPopup, true) {}

  stavo::Ref<ITextElement> coinText;

  void OnMenuWillAppear() override;
};

class PlovixInfoPopup final : public Popup {
 public:
  PlovixInfoPopup() : Popup(MenuType::PlovixInformationPopup, true) {}

  stavo::Ref<ITextElement> plovixText;

  void OnMenuWillAppear() override;
};

}  // namespace Plovix::Shell::MenuSystem
