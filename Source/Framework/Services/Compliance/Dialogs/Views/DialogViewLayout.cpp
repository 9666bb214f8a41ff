#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TextClickHandler.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

void FillWhole(stavo::SceneObject& object) {
  auto rect = object.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
}

}  // namespace

stavo::SceneObject& DialogViewLayout::AddElement(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& child = *stavo::Engine::Current().CreateObject(std::move(name));
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = child.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, band.bottom});
  rect->SetAnchorMax({1, band.top});
  rect->SetSizeDelta({0, 0});
  return child;
}

stavo::Ref<stavo::TextLabel> DialogViewLayout::AddLabel(stavo::SceneObject& parent, std::string name, Band band,
                                                        bool clickable) {
  stavo::SceneObject& element = AddElement(parent, std::move(name), band);
  auto label = element.AddComponent<stavo::TextLabel>();
  if (clickable) element.AddComponent<TextClickHandler>();
  return label;
}

stavo::Ref<stavo::ScrollRect> DialogViewLayout::AddScrollView(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& element = AddElement(parent, std::move(name), band);
  auto scroll = element.AddComponent<stavo::ScrollRect>();
  scroll->SetHorizontal(false);
  stavo::SceneObject& viewport = AddElement(element, "Viewport", {0, 1});
  scroll->SetViewport(viewport.GetComponent<stavo::RectTransform>());
  return scroll;
}

void DialogViewLayout::FitHeightFromTop(stavo::TextLabel& label) {
  stavo::SceneObject& object = label.GetSceneObject();
  if (!object.GetComponent<stavo::ContentSizeFitter>()) {
    object.AddComponent<stavo::ContentSizeFitter>()->SetVerticalFit(stavo::ContentSizeFitter::FitMode::PreferredSize);
  }
  if (auto rect = object.GetComponent<stavo::RectTransform>()) {
    rect->SetAnchorMin({rect->anchorMin().x, 1});
    rect->SetAnchorMax({rect->anchorMax().x, 1});
    rect->SetPivot({rect->pivot().x, 1});
  }
}

stavo::Ref<stavo::Button> DialogViewLayout::AddButton(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& element = AddElement(parent, name, band);
  auto button = element.AddComponent<stavo::Button>();
  stavo::SceneObject& caption = *stavo::Engine::Current().CreateObject(name + "Text");
  caption.GetTransform().SetParent(&element.GetTransform(), false);
  FillWhole(caption);
  caption.AddComponent<stavo::TextLabel>();
  return button;
}

stavo::Ref<TextInputField> DialogViewLayout::AddInputField(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& element = AddElement(parent, name, band);
  auto field = element.AddComponent<stavo::InputField>();
  stavo::SceneObject& shown = *stavo::Engine::Current().CreateObject(name + "Text");
  shown.GetTransform().SetParent(&element.GetTransform(), false);
  FillWhole(shown);
  field->SetTextComponent(shown.AddComponent<stavo::TextLabel>());
  return element.AddComponent<TextInputField>();
}

stavo::Ref<stavo::TextLabel> DialogViewLayout::ChildText(const stavo::SceneObject& object) {
  for (stavo::Transform* child : object.GetTransform().Children()) {
    if (auto label = child->GetSceneObject().GetComponent<stavo::TextLabel>()) return label;
  }
  return {};
}

}  // namespace TovelGames::Framework::Services::Compliance
