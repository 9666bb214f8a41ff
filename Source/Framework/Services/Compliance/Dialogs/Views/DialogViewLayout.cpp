#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TextClickHandler.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

constexpr stavo::Color kTextColor{0.13f, 0.15f, 0.20f, 1};
constexpr stavo::Color kCaptionOnPrimary{1, 1, 1, 1};
constexpr stavo::Color kCaptionOnSecondary{0.06f, 0.47f, 0.99f, 1};
constexpr stavo::Color kCloseGlyphColor{0.36f, 0.39f, 0.46f, 1};
constexpr float kTextSize = 40;
constexpr float kCaptionSize = 46;
constexpr float kTitleSize = 58;
constexpr float kCloseButtonSize = 104;
constexpr float kCloseGlyphInset = 28;

stavo::Ref<stavo::Image> AddSlicedImage(stavo::SceneObject& object, const char* sprite) {
  auto image = object.AddComponent<stavo::Image>();
  image->SetSprite(stavo::Sprites::Load(sprite));
  image->SetType(stavo::ImageType::Sliced);
  return image;
}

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
  label->SetColor(kTextColor);
  label->SetFontSize(kTextSize);
  label->SetWrapping(true);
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

void DialogViewLayout::StyleAsTitle(stavo::TextLabel& label) {
  label.SetFontSize(kTitleSize);
  label.SetBold(true);
  label.SetHorizontalAlignment(stavo::HorizontalTextAlignment::Center);
  label.SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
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

stavo::Ref<stavo::Button> DialogViewLayout::AddButton(stavo::SceneObject& parent, std::string name, Band band,
                                                      bool primary) {
  stavo::SceneObject& element = AddElement(parent, name, band);
  AddSlicedImage(element, primary ? "button-primary" : "button-secondary");
  auto button = element.AddComponent<stavo::Button>();
  stavo::SceneObject& caption = *stavo::Engine::Current().CreateObject(name + "Text");
  caption.GetTransform().SetParent(&element.GetTransform(), false);
  FillWhole(caption);
  auto text = caption.AddComponent<stavo::TextLabel>();
  text->SetColor(primary ? kCaptionOnPrimary : kCaptionOnSecondary);
  text->SetFontSize(kCaptionSize);
  text->SetBold(true);
  text->SetHorizontalAlignment(stavo::HorizontalTextAlignment::Center);
  text->SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
  text->SetRaycastTarget(false);
  return button;
}

stavo::Ref<stavo::Button> DialogViewLayout::AddCloseButton(stavo::SceneObject& parent, std::string name) {
  stavo::SceneObject& element = AddElement(parent, name, {1, 1});
  auto rect = element.GetComponent<stavo::RectTransform>();
  rect->SetAnchorMin({1, 1});
  rect->SetPivot({1, 1});
  rect->SetSizeDelta({kCloseButtonSize, kCloseButtonSize});
  AddSlicedImage(element, "button-round")->SetType(stavo::ImageType::Simple);
  auto button = element.AddComponent<stavo::Button>();
  stavo::SceneObject& glyph = *stavo::Engine::Current().CreateObject(name + "Glyph");
  glyph.GetTransform().SetParent(&element.GetTransform(), false);
  FillWhole(glyph);
  glyph.GetComponent<stavo::RectTransform>()->SetOffsetMin({kCloseGlyphInset, kCloseGlyphInset});
  glyph.GetComponent<stavo::RectTransform>()->SetOffsetMax({-kCloseGlyphInset, -kCloseGlyphInset});
  auto image = glyph.AddComponent<stavo::Image>();
  image->SetSprite(stavo::Sprites::Load("close"));
  image->SetColor(kCloseGlyphColor);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return button;
}

stavo::Ref<stavo::Image> DialogViewLayout::AddImage(stavo::SceneObject& parent, std::string name, Band band,
                                                    std::shared_ptr<const stavo::Sprite> sprite) {
  auto image = AddElement(parent, std::move(name), band).AddComponent<stavo::Image>();
  image->SetSprite(std::move(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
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
