/*
 * Builds the hard age gate screen and runs its countdown. SetCooldownTimeLeftInSeconds turns an
 * end time into remaining seconds, Update counts them down once a frame, and at zero the view
 * swaps the counter for the update-age button and raises the expired event. An empty remaining
 * time means that no countdown runs, and ResetVisibility derives what is shown from that alone.
 * Localize stores the localization, without which the counter text is not written.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/HardAgeGateDialogView.h"

#include <string>

#include "Engine/Core/Time.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// Pads with a leading zero: 7 gives "07" and 12 stays "12". Longer numbers are not cut, so 100
// hours show as "100".
std::string TwoDigits(std::int64_t value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

}  // namespace

stavo::Ref<HardAgeGateDialogView> HardAgeGateDialogView::Build(stavo::SceneObject& viewObject) {
  using Layout = DialogViewLayout;
  auto view = viewObject.AddComponent<HardAgeGateDialogView>();
  // Uses the logo if Awake has already fetched it; if Awake runs later, it sets the sprite on this
  // image itself.
  view->logoImage = Layout::AddImage(viewObject, "Logo", {0.87f, 1}, view->logo);
  view->hardAgeTitle = Layout::AddTitle(viewObject, "HardAgeTitle", {0.79f, 0.87f});
  view->hardAgeBody = Layout::AddLabel(viewObject, "HardAgeBody", {0.66f, 0.79f});
  view->hardAgeUpdateAgeInfo = Layout::AddLabel(viewObject, "HardAgeUpdateAgeInfo", {0.57f, 0.66f});
  // The update-age button and the countdown take turns in one band.
  view->hardAgeUpdateAgeButton = Layout::AddButton(viewObject, "HardAgeUpdateAgeButton", {0.47f, 0.56f});
  stavo::SceneObject& counter = Layout::AddElement(viewObject, "HardAgeCounter", {0.47f, 0.56f});
  auto countdown = Layout::AddLabel(counter, "HardAgeCounterText", {0, 1});
  Layout::StyleAsTitle(*countdown);
  view->hardAgeCounter = counter;
  view->hardAgeDeleteAccountAndInfo = Layout::AddLabel(viewObject, "HardAgeDeleteAccountAndInfo", {0.3f, 0.46f}, true);
  view->hardAgeCustomerSupportAndInfo =
      Layout::AddLabel(viewObject, "HardAgeCustomerSupportAndInfo", {0.17f, 0.3f}, true);
  view->hardAgePrivacyPolicy = Layout::AddLabel(viewObject, "HardAgePrivacyPolicy", {0.08f, 0.16f}, true);
  view->hardAgeTermOfService = Layout::AddLabel(viewObject, "HardAgeTermOfService", {0, 0.08f}, true);
  // A button inside the view takes clicks only while the view is shown.
  view->hardAgeUpdateAgeButton->AddClickListener([raw = view.Get()] { raw->_onUpdate.Raise(); });
  // No waiting time is set yet, so this shows the button and hides the counter.
  view->ResetVisibility();
  return view;
}

void HardAgeGateDialogView::Awake() {
  const auto root = GetSceneObject().GetComponentInParent<DialogRootViewController>(true);
  if (!root) return;
  logo = root->LogoAgeGate();
  if (auto* image = logoImage.Get()) image->SetSprite(logo);
  if (auto* support = hardAgeCustomerSupportAndInfo.Get(); support && root->IsPrototype()) {
    support->GetSceneObject().SetActive(false);
  }
}

// Example: an end of 1000 at the current second 940 leaves 60. An end already past leaves zero or
// less, which the next Update treats as expired. Call this before Localize, which chooses the info
// text by whether a countdown is set.
void HardAgeGateDialogView::SetCooldownTimeLeftInSeconds(std::optional<std::int64_t> end) {
  _cooldownPeriodTimeLeftInSeconds.reset();
  if (end) _cooldownPeriodTimeLeftInSeconds = *end - Core::Time::DateTimeUtils::GetCurrentEpochSeconds();
  ResetVisibility();
}

void HardAgeGateDialogView::ResetVisibility() {
  // Tests whether a time is set, not its value, so a remaining time of 0 still shows the counter
  // until Update clears it.
  _showTimeout = _cooldownPeriodTimeLeftInSeconds.has_value();
  if (auto* button = hardAgeUpdateAgeButton.Get()) button->GetSceneObject().SetActive(!_showTimeout);
  if (auto* counter = hardAgeCounter.Get()) counter->SetActive(_showTimeout);
}

// At most one tick a frame, so a long frame does not skip the seconds it covered: they follow.
void HardAgeGateDialogView::Update() {
  if (!_cooldownPeriodTimeLeftInSeconds) return;
  if (*_cooldownPeriodTimeLeftInSeconds < 1) {
    // The order matters: a negative rest is first raised to 0 so that the text ends on zeros, and
    // the value is cleared only after the text is written, since WriteCounterText does nothing
    // without it. The event comes last, so a handler finds the button shown and may set a new
    // waiting time.
    _cooldownPeriodTimeLeftInSeconds = 0;
    WriteCounterText();
    _cooldownPeriodTimeLeftInSeconds.reset();
    ResetVisibility();
    _onExpired.Raise();
    return;
  }
  // Collects frame times until a whole interval is reached and carries the rest over, so the
  // countdown does not drift. With frames of 0.4 s the sum reaches 1.2 on the third, one second is
  // taken off and 0.2 stays.
  _deltaTimeCounter += stavo::Time::deltaTime() * _timeoutSpeedMultiplier;
  if (_deltaTimeCounter >= static_cast<float>(_timeoutInterval)) {
    *_cooldownPeriodTimeLeftInSeconds -= _timeoutInterval;
    WriteCounterText();
    _deltaTimeCounter -= static_cast<float>(_timeoutInterval);
  }
}

void HardAgeGateDialogView::WriteCounterText() {
  if (!_cooldownPeriodTimeLeftInSeconds || _localization == nullptr) return;
  const std::int64_t left = *_cooldownPeriodTimeLeftInSeconds;
  const auto counter = hardAgeCounter.Get();
  const auto label = counter ? DialogViewLayout::ChildText(*counter) : stavo::Ref<stavo::TextLabel>();
  if (auto* text = label.Get()) {
    // Example: 3725 seconds left give 1 hour, 125 / 60 = 2 minutes and 5 seconds, passed as "01",
    // "02" and "05".
    text->SetText(_localization->GetDefault(LocalizationKeys::AgeGate_HardAgeGate_UpdateCounter,
                                            {TwoDigits(left / 3600), TwoDigits(left % 3600 / 60), TwoDigits(left % 60)}));
  }
}

void HardAgeGateDialogView::Localize(ILocalization& localization) {
  ViewAbstract::Localize(localization);
  _localization = &localization;
  using Keys = LocalizationKeys;
  const auto set = [&localization](const stavo::Ref<stavo::TextLabel>& label, std::string_view key) {
    if (auto* alive = label.Get()) alive->SetText(localization.GetDefault(key));
  };
  set(hardAgeTitle, Keys::AgeGate_HardAgeGate_Title);
  set(hardAgeBody, Keys::AgeGate_HardAgeGate_Body);
  set(hardAgeUpdateAgeInfo,
      _showTimeout ? Keys::AgeGate_HardAgeGate_UpdateCounterInfo : Keys::AgeGate_HardAgeGate_UpdateAgeInfo);
  if (auto* button = hardAgeUpdateAgeButton.Get()) {
    set(DialogViewLayout::ChildText(button->GetSceneObject()), Keys::AgeGate_HardAgeGate_UpdateAge);
  }
  set(hardAgeDeleteAccountAndInfo, Keys::AgeGate_HardAgeGate_DeleteAccountAndInfo);
  set(hardAgeCustomerSupportAndInfo, Keys::AgeGate_HardAgeGate_CustomerSupportAndInfo);
  set(hardAgePrivacyPolicy, Keys::AgeGate_HardAgeGate_PrivacyPolicy);
  set(hardAgeTermOfService, Keys::AgeGate_HardAgeGate_TermOfService);
  // Writes the time at once; otherwise the counter would keep its old text until the next tick.
  WriteCounterText();
}

void HardAgeGateDialogView::Reset() {
  ViewAbstract::Reset();
  _localization = nullptr;
}

}  // namespace TovelGames::Framework::Services::Compliance
