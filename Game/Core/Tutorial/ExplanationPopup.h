#pragma once
// The base of the two one-time explanation popups (the replace-piece booster, the block of kind SEVEN):
// the game time stands still while one is up, and the analytics event "tutorial" tells which one is
// about to show.

#include <string>
#include <utility>

#include "Game/Shell/Menus/TimeStoppingPopup.h"

namespace Plovix::Game {

class ExplanationPopup : public Shell::MenuSystem::TimeStoppingPopup {
 public:
  void OnMenuWillAppear() override;

 protected:
  // `tutorialType` is the event's "type".
  ExplanationPopup(Shell::MenuSystem::MenuType type, bool isOverlay, std::string tutorialType)
      : TimeStoppingPopup(type, isOverlay), tutorialType_(std::move(tutorialType)) {}

 private:
  std::string tutorialType_;
};

}  // namespace Plovix::Game
