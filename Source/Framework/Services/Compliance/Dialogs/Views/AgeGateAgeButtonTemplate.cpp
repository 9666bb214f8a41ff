/*
 * Describes how one band button is made and publishes it under a name. Prefab pairs the name with
 * Build, and Register hands the pair to the template resources, from which AgeSelectionView loads
 * it.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeGateAgeButtonTemplate.h"

#include <string>

#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectButton.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// A secondary button that turns primary while its band is the selected one.
void Build(stavo::SceneObject& top) {
  top.AddComponent<stavo::RectTransform>()->SetSizeDelta({400, 80});
  DialogViewLayout::MakeButton(top, false);
  auto band = top.AddComponent<AgeSelectButton>();
  // Both handlers hold top by reference. Their events belong to a component on that same object,
  // so the handlers last no longer than the component does.
  band->onSelected().Subscribe([&top] { DialogViewLayout::SetButtonLook(top, true); });
  band->onDeselected().Subscribe([&top] { DialogViewLayout::SetButtonLook(top, false); });
}

}  // namespace

stavo::Prefab AgeGateAgeButtonTemplate::Prefab() { return stavo::Prefab(std::string(Name), &Build); }

void AgeGateAgeButtonTemplate::Register() { stavo::TemplateResources::Register(Prefab()); }

}  // namespace TovelGames::Framework::Services::Compliance
