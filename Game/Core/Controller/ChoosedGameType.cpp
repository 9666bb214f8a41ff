/*
 * Resolves the control's reference afresh on every call and skips the operation when it yields
 * null. The methods can be const because the record holds only references: a const record still
 * changes the scene objects behind them.
 */
#include "Game/Core/Controller/ChoosedGameType.h"

#include <utility>

namespace Plovix::Game {

void SelectedBooster::ActivateBoosterInScene() const {
  if (stavo::SceneObject* booster = BoosterInHierarchy.Get()) booster->SetActive(true);
}

void SelectedBooster::HideBoosterInScene() const {
  if (stavo::SceneObject* booster = BoosterInHierarchy.Get()) booster->SetActive(false);
}

void SelectedBooster::SetBoosterPrice(std::string text) const {
  if (Shell::ITextElement* label = BoosterText.Get()) label->SetText(std::move(text));
}

void SelectedBooster::SetBoosterButtonStatus(bool interactable) const {
  if (Shell::IButton* button = BoosterButton.Get()) button->SetInteractable(interactable);
}

void SelectedBooster::SetBoosterQuestionMarkStatus(bool shown) const {
  if (stavo::SceneObject* mark = BoosterQuestionMark.Get()) mark->SetActive(shown);
}

}  // namespace Plovix::Game
