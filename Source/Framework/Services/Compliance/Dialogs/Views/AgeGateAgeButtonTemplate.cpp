#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeGateAgeButtonTemplate.h"

#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectButton.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

void Build(stavo::SceneObject& top) {
  top.AddComponent<stavo::RectTransform>()->SetSizeDelta({400, 80});
  top.AddComponent<stavo::Button>();
  top.AddComponent<AgeSelectButton>();
  stavo::SceneObject& caption = *stavo::Engine::Current().CreateObject("Text");
  caption.GetTransform().SetParent(&top.GetTransform(), false);
  auto rect = caption.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  caption.AddComponent<stavo::TextLabel>();
}

}  // namespace

stavo::Prefab AgeGateAgeButtonTemplate::Prefab() { return stavo::Prefab(std::string(Name), &Build); }

void AgeGateAgeButtonTemplate::Register() { stavo::TemplateResources::Register(Prefab()); }

}  // namespace TovelGames::Framework::Services::Compliance
