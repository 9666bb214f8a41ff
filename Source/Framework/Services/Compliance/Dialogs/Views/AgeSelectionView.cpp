/*
 * Lays out the age screen, fills it with one button per band and reports the picked and the
 * submitted band. A click runs through the button's OnSelect to Pick, which deselects the previous
 * button, enables continue and raises OnOptionSelected; Continue then raises OnResult. The shared
 * state is _selectedOptionIndex, which indexes the bands, and _selectedButton, the button to
 * deselect next. Build makes an empty container, so SetAgeOptions has to run before there is
 * anything to pick.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectionView.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeGateAgeButtonTemplate.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// The band buttons are narrower than the view and kept apart.
constexpr float kBandButtonInset = 90;
constexpr float kBandButtonGap = 28;

}  // namespace

// In the file of the only screen that loads the band button template.
STAVO_LOAD_HOOK(stavo::LoadHookKind::AfterAssembliesLoaded, "AgeGateAgeButtonTemplate.Register",
                &AgeGateAgeButtonTemplate::Register);

// The number pairs are the lower and upper edge as shares of the parent's height: the title at
// 0.78 to 0.86 sits directly below the logo at 0.86 to 1.
stavo::Ref<AgeSelectionView> AgeSelectionView::Build(stavo::SceneObject& viewObject) {
  using Layout = DialogViewLayout;
  auto view = viewObject.AddComponent<AgeSelectionView>();
  view->logoImage = Layout::AddImage(viewObject, "Logo", {0.86f, 1}, view->logo);
  view->ageCollectionTitle = Layout::AddTitle(viewObject, "AgeCollectionTitle", {0.78f, 0.86f});
  view->ageCollectionBody = Layout::AddLabel(viewObject, "AgeCollectionBody", {0.68f, 0.78f});
  stavo::SceneObject& container = Layout::AddElement(viewObject, "AgeCollectionButtonContainer", {0.36f, 0.67f});
  // Takes 2 * 90 = 180 units off the width, 90 for each side.
  container.GetComponent<stavo::RectTransform>()->SetSizeDelta({-2 * kBandButtonInset, 0});
  view->ageCollectionButtonContainer = container;
  view->ageCollectionInfo = Layout::AddLabel(viewObject, "AgeCollectionInfo", {0.24f, 0.35f});
  view->ageCollectionPrivacyPolicy = Layout::AddLabel(viewObject, "AgeCollectionPrivacyPolicy", {0.13f, 0.23f}, true);
  view->ageCollectionButtonContinue = Layout::AddButton(viewObject, "AgeCollectionButtonContinue", {0, 0.1f});
  // A button inside the view takes clicks only while the view is shown.
  view->ageCollectionButtonContinue->AddClickListener([raw = view.Get()] { raw->Continue(); });
  return view;
}

// Works on either side of the image's creation: if there is no image yet, the logo stored here is
// what Build passes to AddImage; if there is one, its sprite is set here.
void AgeSelectionView::Awake() {
  if (const auto root = GetSceneObject().GetComponentInParent<DialogRootViewController>(true)) logo = root->LogoAgeGate();
  if (auto* image = logoImage.Get()) image->SetSprite(logo);
}

void AgeSelectionView::SetAgeOptions(std::vector<std::string> options, const std::optional<std::string>& selectedOption) {
  // The option is matched by its exact text, and the first of equal bands wins. With bands A, B, C
  // and option B the index becomes 1. A missing or unknown option leaves the earlier index as it
  // was.
  if (selectedOption) {
    const auto found = std::find(options.begin(), options.end(), *selectedOption);
    if (found != options.end()) _selectedOptionIndex = static_cast<int>(found - options.begin());
  }
  // Has to be read before the options are stored, because the stored value is what marks later
  // calls.
  const bool firstOptions = !_ageCollectionOptions.has_value();
  _ageCollectionOptions = std::move(options);
  if (firstOptions) BuildButtons();
  UpdateContinueInteractable();
}

void AgeSelectionView::BuildButtons() {
  stavo::SceneObject* container = ageCollectionButtonContainer.Get();
  if (container == nullptr) return;
  stavo::Engine& engine = stavo::Engine::Current();
  // Walks a copy of the child list, so destroying a child cannot disturb the loop if it changes
  // the container's own list.
  for (stavo::Transform* child : std::vector<stavo::Transform*>(container->GetTransform().Children())) {
    engine.Destroy(child->GetSceneObject());
  }
  // Found by name because the load hook above has registered the template.
  const std::optional<stavo::Prefab> prefab = stavo::TemplateResources::Load(AgeGateAgeButtonTemplate::Name);
  if (!prefab) {
    throw sys::InvalidOperationException("The UI template '" + std::string(AgeGateAgeButtonTemplate::Name) +
                                         "' is missing.");
  }
  _ageCollectionButtons.clear();
  const std::vector<std::string>& bands = *_ageCollectionOptions;
  // Each band gets an equal share of the container. The minimum of 1 avoids a division by zero for
  // an empty list, for which the loop below makes no button.
  const float height = 1.0f / static_cast<float>(std::max<std::size_t>(bands.size(), 1));
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const int index = static_cast<int>(i);
    stavo::SceneObject& object = *prefab->Instantiate(engine.GetWorld(), {}, {}, &container->GetTransform());
    object.SetName(sys::Format("AgeButton-{0}", index));
    if (const auto rect = object.GetComponent<stavo::RectTransform>()) {
      // Anchors count from the bottom, so the share is subtracted from 1 to put the first band on
      // top. With four bands the height is 0.25: button 0 spans 0.75 to 1 and button 1 spans 0.5
      // to 0.75.
      rect->SetAnchorMin({0, 1 - height * static_cast<float>(i + 1)});
      rect->SetAnchorMax({1, 1 - height * static_cast<float>(i)});
      rect->SetSizeDelta({0, -kBandButtonGap});
    }
    if (const auto caption = DialogViewLayout::ChildText(object)) caption->SetText(bands[i]);
    const auto button = object.GetComponent<AgeSelectButton>();
    if (!button) continue;
    button->SetIndex(index);
    if (_selectedOptionIndex == index) _selectedButton = button;
    button->onSelected().Subscribe([this, index] { Pick(index); });
    _ageCollectionButtons.push_back(button);
  }
}

const std::string* AgeSelectionView::BandAt(int index) const {
  // Later options keep the buttons of the first ones, so a button may outnumber the bands.
  if (!_ageCollectionOptions || index < 0 || static_cast<std::size_t>(index) >= _ageCollectionOptions->size()) {
    return nullptr;
  }
  return &(*_ageCollectionOptions)[static_cast<std::size_t>(index)];
}

void AgeSelectionView::Pick(int index) {
  // OnSelect raises its event on repeated clicks too; this test keeps a second click on the same
  // band from being reported again.
  if (_selectedOptionIndex == index) return;
  const std::string* found = BandAt(index);
  if (found == nullptr) return;
  // Copied because a handler of the event may call SetAgeOptions, which replaces the strings that
  // found points into.
  const std::string band = *found;
  if (Log()) Log()->Debug("Age Selected: {0} - {1}", index, band);
  // Comes before the event, so its handlers already find the new index stored and continue
  // enabled.
  SelectButton(_ageCollectionButtons[static_cast<std::size_t>(index)]);
  _onOptionSelected.Raise(band);
}

void AgeSelectionView::SelectButton(const stavo::Ref<AgeSelectButton>& button) {
  // The clicked button has marked itself in OnSelect by now, so what is left is to clear the old
  // one. When the same button is picked again after Reset, there is nothing to deselect.
  if (_selectedButton != button) {
    if (AgeSelectButton* previous = _selectedButton.Get()) previous->OnDeselect();
  }
  _selectedOptionIndex = button->Index();
  _selectedButton = button;
  UpdateContinueInteractable();
}

void AgeSelectionView::Continue() {
  // Null without a selection, and also when newer options are fewer: index 3 has no band once the
  // list holds three.
  const std::string* selected = _selectedOptionIndex ? BandAt(*_selectedOptionIndex) : nullptr;
  if (selected == nullptr) {
    if (Log()) Log()->Warn("Cannot continue due to age is not selected.");
    SetContinueInteractable(false);
    return;
  }
  const std::string band = *selected;
  if (Log()) Log()->Debug("Age submitting: " + band);
  _onResult.Raise(band);
}

void AgeSelectionView::UpdateContinueInteractable() {
  // Looks at whether an index is set, not whether it still has a band; Continue checks that when
  // it is pressed.
  SetContinueInteractable(_selectedOptionIndex.has_value());
}

// The engine draws a continue button that takes no taps dimmed.
void AgeSelectionView::SetContinueInteractable(bool interactable) {
  if (auto* button = ageCollectionButtonContinue.Get()) button->SetInteractable(interactable);
}

void AgeSelectionView::Localize(ILocalization& localization) {
  // The band captions are not touched here: they are the option texts themselves, set in
  // BuildButtons.
  ViewAbstract::Localize(localization);
  using Keys = LocalizationKeys;
  const auto set = [&localization](const stavo::Ref<stavo::TextLabel>& label, std::string_view key) {
    if (auto* alive = label.Get()) alive->SetText(localization.GetDefault(key));
  };
  set(ageCollectionTitle, Keys::AgeGate_AgeSelection_Title);
  set(ageCollectionBody, Keys::AgeGate_AgeSelection_Body);
  set(ageCollectionInfo, Keys::AgeGate_AgeSelection_Info);
  set(ageCollectionPrivacyPolicy, Keys::AgeGate_AgeSelection_PrivacyPolicy);
  if (auto* button = ageCollectionButtonContinue.Get()) {
    set(DialogViewLayout::ChildText(button->GetSceneObject()), Keys::AgeGate_AgeSelection_Continue);
  }
}

void AgeSelectionView::Reset() {
  ViewAbstract::Reset();
  // _selectedButton is kept on purpose of the next pick, in which SelectButton deselects it if
  // another band is chosen.
  _selectedOptionIndex.reset();
}

}  // namespace TovelGames::Framework::Services::Compliance
