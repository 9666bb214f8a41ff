#pragma once
// The hard age gate screen: the player cannot play; it shows the player id with the delete-account
// link, the support, privacy and terms links, and either the countdown to the end of the waiting
// time or, once it has ended, the update-age button.

#include <cstdint>
#include <optional>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class HardAgeGateDialogView final : public ViewAbstract {
 public:
  static stavo::Ref<HardAgeGateDialogView> Build(stavo::SceneObject& viewObject);

  // The update-age button was pressed.
  sys::Event<>& OnUpdate() { return _onUpdate; }
  // The countdown reached zero.
  sys::Event<>& OnExpired() { return _onExpired; }
  // end: the end of the waiting time in UTC epoch seconds; none for no waiting time.
  void SetCooldownTimeLeftInSeconds(std::optional<std::int64_t> end);
  void Localize(ILocalization& localization) override;
  // Also forgets the localisation until the next Localize.
  void Reset() override;

  std::optional<std::int64_t> CooldownTimeLeftInSeconds() const { return _cooldownPeriodTimeLeftInSeconds; }

  stavo::Ref<stavo::TextLabel> hardAgeTitle;
  stavo::Ref<stavo::TextLabel> hardAgeBody;
  stavo::Ref<stavo::TextLabel> hardAgeUpdateAgeInfo;
  stavo::Ref<stavo::Button> hardAgeUpdateAgeButton;
  stavo::Ref<stavo::SceneObject> hardAgeCounter;
  stavo::Ref<stavo::TextLabel> hardAgeDeleteAccountAndInfo;
  stavo::Ref<stavo::TextLabel> hardAgeCustomerSupportAndInfo;
  stavo::Ref<stavo::TextLabel> hardAgePrivacyPolicy;
  stavo::Ref<stavo::TextLabel> hardAgeTermOfService;
  DialogRootViewController::Image logo;
  stavo::Ref<stavo::Image> logoImage;

 protected:
  void Awake() override;
  void Update() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override {
    return {hardAgeBody, hardAgeUpdateAgeInfo, hardAgeDeleteAccountAndInfo, hardAgeCustomerSupportAndInfo,
            hardAgePrivacyPolicy, hardAgeTermOfService};
  }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {hardAgeTitle}; }

 private:
  void ResetVisibility();
  void WriteCounterText();

  sys::Event<> _onUpdate;
  sys::Event<> _onExpired;
  std::optional<std::int64_t> _cooldownPeriodTimeLeftInSeconds;
  bool _showTimeout = false;
  float _deltaTimeCounter = 0;
  float _timeoutSpeedMultiplier = 1.0f;
  std::int32_t _timeoutInterval = 1;
  // Not owned: the localisation outlives the dialog views.
  ILocalization* _localization = nullptr;
};

}  // namespace TovelGames::Framework::Services::Compliance
