/*
 * Builds the parts of the dialog views, such as labels, buttons, switches and input fields, from
 * scene objects with one common set of colours and sizes. Most parts start in AddElement, which
 * gives a child a horizontal band of its parent; the specific function then adds components and,
 * where needed, replaces the band with a fixed size. Anchors are shares of the parent, with 0 at
 * the bottom or left and 1 at the top or right, and the size delta is added to the span between
 * them. No state is kept here: callers hold the returned references, while SetButtonLook finds a
 * button's parts again by component type.
 */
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
// This and the other plain sizes are the upper ends of the automatic size ranges, used when the
// text fits.
constexpr float kCaptionSize = 46;
constexpr float kTitleSize = 58;
// Long words (German) and long legal texts shrink down to these sizes to fit their bands.
constexpr float kSmallestTextSize = 24;
constexpr float kSmallestCaptionSize = 26;
constexpr float kSmallestTitleSize = 36;
constexpr stavo::Color kSwitchOnColor{0.30f, 0.76f, 0.40f, 1};
constexpr stavo::Color kSwitchOffColor{0.78f, 0.80f, 0.84f, 1};
// The height is also the side of the round handle, so the width must stay larger for the handle to
// have room to travel.
constexpr stavo::Vector2 kSwitchSize{100, 56};
constexpr stavo::Color kFieldColor{0.93f, 0.94f, 0.96f, 1};
constexpr stavo::Vector2 kFieldPadding{28, 8};
constexpr stavo::Vector2 kCaptionPadding{28, 10};
constexpr float kMessageHeight = 640;
constexpr float kCloseButtonSize = 104;
// Taken off each side of the 104-unit button, which leaves 48 units for the cross.
constexpr float kCloseGlyphInset = 28;

const char* ButtonSprite(bool primary) { return primary ? "button-primary" : "button-secondary"; }
stavo::Color CaptionColor(bool primary) { return primary ? kCaptionOnPrimary : kCaptionOnSecondary; }

// Slicing keeps the sprite's borders undistorted while the middle stretches, so one sprite suits
// boxes of many sizes. The image is returned so that callers can recolour it or change its type.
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

// Needs a RectTransform that already fills its parent, so it runs after FillWhole. A padding of
// {28, 10} makes the object 56 units narrower and 20 units lower than the parent.
void Pad(stavo::SceneObject& object, stavo::Vector2 padding) {
  auto rect = object.GetComponent<stavo::RectTransform>();
  rect->SetOffsetMin(padding);
  rect->SetOffsetMax({-padding.x, -padding.y});
}

}  // namespace

stavo::SceneObject& DialogViewLayout::AddElement(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& child = *stavo::Engine::Current().CreateObject(std::move(name));
  // The false keeps the child's local values instead of its place in the world, so it lines up
  // with the parent.
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = child.AddComponent<stavo::RectTransform>();
  // The full width is always taken; only the height comes from the band. In a parent 1150 units
  // high, {0.13, 0.24} gives a strip from 149.5 to 276, and the zero size delta keeps it at
  // exactly that.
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
  // With auto size on, the text takes the largest size between these two that fits the band, after
  // wrapping.
  label->SetFontSizeRange(kSmallestTextSize, kTextSize);
  label->SetAutoSize(true);
  label->SetWrapping(true);
  // The handler sits on the same object as the label; other labels do without it.
  if (clickable) element.AddComponent<TextClickHandler>();
  return label;
}

stavo::Ref<stavo::ScrollRect> DialogViewLayout::AddScrollView(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& element = AddElement(parent, std::move(name), band);
  auto scroll = element.AddComponent<stavo::ScrollRect>();
  scroll->SetHorizontal(false);
  // The viewport covers the whole scroll element. No content is attached here; that is left to the
  // caller.
  stavo::SceneObject& viewport = AddElement(element, "Viewport", {0, 1});
  scroll->SetViewport(viewport.GetComponent<stavo::RectTransform>());
  return scroll;
}

// Replaces the size and range that AddLabel chose, but leaves auto size as it finds it, so a title
// made by AddTitle still shrinks to its band.
void DialogViewLayout::StyleAsTitle(stavo::TextLabel& label) {
  label.SetFontSize(kTitleSize);
  label.SetFontSizeRange(kSmallestTitleSize, kTitleSize);
  label.SetBold(true);
  label.SetHorizontalAlignment(stavo::HorizontalTextAlignment::Center);
  label.SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
}

stavo::Ref<stavo::TextLabel> DialogViewLayout::AddTitle(stavo::SceneObject& parent, std::string name, Band band) {
  auto label = AddLabel(parent, std::move(name), band);
  StyleAsTitle(*label);
  return label;
}

// Turns a label with a fixed band into one whose height follows its text, for instance inside
// scrolled content.
void DialogViewLayout::FitHeightFromTop(stavo::TextLabel& label) {
  stavo::SceneObject& object = label.GetSceneObject();
  label.SetAutoSize(false);  // it grows to its text at the full size instead
  // Checked first so that a repeated call does not add a second fitter; one that is already there
  // keeps its own settings.
  if (!object.GetComponent<stavo::ContentSizeFitter>()) {
    object.AddComponent<stavo::ContentSizeFitter>()->SetVerticalFit(stavo::ContentSizeFitter::FitMode::PreferredSize);
  }
  if (auto rect = object.GetComponent<stavo::RectTransform>()) {
    // With both anchors and the pivot at the top, the height no longer depends on the parent and
    // growth goes downwards only. The horizontal values stay as they were.
    rect->SetAnchorMin({rect->anchorMin().x, 1});
    rect->SetAnchorMax({rect->anchorMax().x, 1});
    rect->SetPivot({rect->pivot().x, 1});
  }
}

stavo::Ref<stavo::Button> DialogViewLayout::AddButton(stavo::SceneObject& parent, std::string name, Band band,
                                                      bool primary) {
  return MakeButton(AddElement(parent, std::move(name), band), primary);
}

// Separate from AddButton so that an element placed by other means can become a button too. The
// element needs a RectTransform of its own for the caption to fill.
stavo::Ref<stavo::Button> DialogViewLayout::MakeButton(stavo::SceneObject& element, bool primary) {
  AddSlicedImage(element, ButtonSprite(primary));
  auto button = element.AddComponent<stavo::Button>();
  stavo::SceneObject& caption = *stavo::Engine::Current().CreateObject(element.Name() + "Text");
  // The caption has to be a direct child, because ChildText looks no deeper when SetButtonLook
  // recolours it.
  caption.GetTransform().SetParent(&element.GetTransform(), false);
  FillWhole(caption);
  Pad(caption, kCaptionPadding);
  auto text = caption.AddComponent<stavo::TextLabel>();
  text->SetColor(CaptionColor(primary));
  text->SetFontSize(kCaptionSize);
  text->SetFontSizeRange(kSmallestCaptionSize, kCaptionSize);
  text->SetAutoSize(true);
  text->SetBold(true);
  text->SetHorizontalAlignment(stavo::HorizontalTextAlignment::Center);
  text->SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
  // Taps pass through the caption and land on the button's own image.
  text->SetRaycastTarget(false);
  return button;
}

// Sprite and caption colour change together because each colour is matched to one sprite. An
// element lacking either part just keeps the rest.
void DialogViewLayout::SetButtonLook(const stavo::SceneObject& element, bool primary) {
  if (const auto image = element.GetComponent<stavo::Image>()) image->SetSprite(stavo::Sprites::Load(ButtonSprite(primary)));
  if (const auto caption = ChildText(element)) caption->SetColor(CaptionColor(primary));
}

stavo::Ref<stavo::Button> DialogViewLayout::AddCloseButton(stavo::SceneObject& parent, std::string name) {
  // The name is copied, not moved, because the glyph's name is built from it further down. The
  // band {1, 1} has no height; it only puts the element at the top edge.
  stavo::SceneObject& element = AddElement(parent, name, {1, 1});
  auto rect = element.GetComponent<stavo::RectTransform>();
  // Both anchors now meet in the top right corner, so the size delta becomes the full size, 104 by
  // 104. The pivot in the same corner keeps the button inside the view.
  rect->SetAnchorMin({1, 1});
  rect->SetPivot({1, 1});
  rect->SetSizeDelta({kCloseButtonSize, kCloseButtonSize});
  // The button has a fixed size, so the sprite is drawn whole instead of sliced.
  AddSlicedImage(element, "button-round")->SetType(stavo::ImageType::Simple);
  auto button = element.AddComponent<stavo::Button>();
  stavo::SceneObject& glyph = *stavo::Engine::Current().CreateObject(name + "Glyph");
  glyph.GetTransform().SetParent(&element.GetTransform(), false);
  FillWhole(glyph);
  Pad(glyph, {kCloseGlyphInset, kCloseGlyphInset});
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
  // The picture keeps its proportions inside the band instead of being stretched to fill it.
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

stavo::Ref<SwitchButton> DialogViewLayout::AddSwitch(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& element = AddElement(parent, std::move(name), band);
  auto rect = element.GetComponent<stavo::RectTransform>();
  // Only the middle of the band counts: {0.4, 0.6} puts the switch at 0.5, at the right edge, with
  // its size taken from kSwitchSize.
  rect->SetAnchorMin({1, 0.5f * (band.bottom + band.top)});
  // Reads back the value set just above, so the order of these two lines matters.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetPivot({1, 0.5f});
  rect->SetSizeDelta(kSwitchSize);
  element.AddComponent<stavo::Button>();
  auto toggle = element.AddComponent<SwitchButton>();
  const auto track = [&element](const char* trackName, stavo::Color color) {
    stavo::SceneObject& background = AddElement(element, trackName, {0, 1});
    auto image = AddSlicedImage(background, "progress-fill");
    image->SetColor(color);
    // Neither track nor handle takes taps, which leaves them to the switch itself.
    image->SetRaycastTarget(false);
    return stavo::Ref<stavo::SceneObject>(background);
  };
  toggle->backgroundOff = track("BackgroundOff", kSwitchOffColor);
  toggle->backgroundOn = track("BackgroundOn", kSwitchOnColor);
  // The switch starts in the off state: only the off track shows, and the handle is set to
  // HandleOffX below to match.
  toggle->backgroundOn->SetActive(false);
  stavo::SceneObject& handle = AddElement(element, "Handle", {0.5f, 0.5f});
  auto handleRect = handle.GetComponent<stavo::RectTransform>();
  // Pins the handle to the middle of the left edge, so its anchored x is the distance from there.
  // At 56 by 56 on a track 100 wide it has 44 units to travel.
  handleRect->SetAnchorMin({0, 0.5f});
  handleRect->SetAnchorMax({0, 0.5f});
  handleRect->SetPivot({0, 0.5f});
  handleRect->SetSizeDelta({kSwitchSize.y, kSwitchSize.y});
  auto knob = handle.AddComponent<stavo::Image>();
  knob->SetSprite(stavo::Sprites::Load("radial-circle"));
  knob->SetRaycastTarget(false);
  toggle->handle = handleRect;
  handleRect->SetAnchoredPosition({SwitchButton::HandleOffX, 0});
  return toggle;
}

stavo::Ref<TextInputField> DialogViewLayout::AddInputField(stavo::SceneObject& parent, std::string name, Band band) {
  stavo::SceneObject& element = AddElement(parent, name, band);
  AddSlicedImage(element, "panel")->SetColor(kFieldColor);
  auto field = element.AddComponent<stavo::InputField>();
  stavo::SceneObject& shown = *stavo::Engine::Current().CreateObject(name + "Text");
  shown.GetTransform().SetParent(&element.GetTransform(), false);
  FillWhole(shown);
  Pad(shown, kFieldPadding);
  auto typing = shown.AddComponent<stavo::TextLabel>();
  typing->SetColor(kTextColor);
  typing->SetFontSize(kTextSize);
  // Typed text stays on one line at a fixed size, unlike the labels, which wrap and shrink.
  typing->SetWrapping(false);
  typing->SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
  typing->SetRaycastTarget(false);
  field->SetTextComponent(typing);
  // Added last, when the input field and its text label are already in place on the element.
  return element.AddComponent<TextInputField>();
}

// Fixes the height around the middle of the parent and leaves the horizontal layout alone. Both
// vertical anchors go to 0.5, so the size delta is the height itself: 640 reaches 320 units above
// and below the middle. The last line clears any vertical shift left from before.
void DialogViewLayout::SetViewHeight(stavo::SceneObject& viewObject, float height) {
  auto rect = viewObject.GetComponent<stavo::RectTransform>();
  rect->SetAnchorMin({rect->anchorMin().x, 0.5f});
  rect->SetAnchorMax({rect->anchorMax().x, 0.5f});
  rect->SetPivot({rect->pivot().x, 0.5f});
  rect->SetSizeDelta({rect->sizeDelta().x, height});
  rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
}

// The common layout for short notices with a single OK button. Of the 640 units, OK takes the
// lowest 153.6, the body runs from 192 to 460.8 and the title from 486.4 to the top.
DialogViewLayout::Message DialogViewLayout::AddMessage(stavo::SceneObject& viewObject) {
  SetViewHeight(viewObject, kMessageHeight);
  Message message;
  message.title = AddTitle(viewObject, "Title", {0.76f, 1});
  message.body = AddLabel(viewObject, "Body", {0.3f, 0.72f});
  message.okButton = AddButton(viewObject, "OkButton", {0, 0.24f});
  return message;
}

// Returns the first label among the direct children, in child order, and an empty reference if
// there is none, so callers test the result.
stavo::Ref<stavo::TextLabel> DialogViewLayout::ChildText(const stavo::SceneObject& object) {
  for (stavo::Transform* child : object.GetTransform().Children()) {
    if (auto label = child->GetSceneObject().GetComponent<stavo::TextLabel>()) return label;
  }
  return {};
}

}  // namespace TovelGames::Framework::Services::Compliance
