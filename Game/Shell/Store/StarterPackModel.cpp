/*
 * Shows the button content on activation and moves the fill a part of the way to value on each
 * update.
 */
#include "Game/Shell/Store/StarterPackModel.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace Plovix::Shell {

void StarterPackModel::ActivateModelPack() {
  if (PackButtonContent) PackButtonContent->SetActive(true);
}

void StarterPackModel::Update() {
  IFillImage* fill = TimeRemaining.Get();
  if (fill == nullptr) return;
  // A 0.1 s frame closes 20% of the gap; the clamp stops frames over 0.5 s from overshooting.
  const float t = std::clamp(2.0F * stavo::Time::deltaTime(), 0.0F, 1.0F);
  fill->SetFillAmount(fill->fillAmount() + (value - fill->fillAmount()) * t);
}

}  // namespace Plovix::Shell
