#pragma once
// The debug menu's privacy page: the privacy state the running ad runner holds (CCPA consent, subject
// to GDPR, GDPR consent), read afresh each time the page is enabled; the stored consent passive-mode
// preference; and buttons that send the facade's consent-management signals, each reported in a toast.
// The preference is offered to the host game (IsCmpPassiveModeEnabled); the page never changes the
// engine context's own passive mode, which alone decides whether apply and not-subject are sent.
// The scene owns the controls and the page and gives them at construction; the handlers are bound to
// the page's buttons and switch. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Toggle.h"
#include "Sdk/Ads/Engine/QalviPrivacyPolicy.h"

namespace Qalvi::QADE::DebugMenu {

struct PrivacyDataPanel {
  stavo::Ref<stavo::SceneObject> panel;
};

class QADEUIPrivacyDataManager final : public stavo::Component {
 public:
  struct Fields {
    stavo::Ref<stavo::InputField> isSubjectToGDPR;
    stavo::Ref<stavo::InputField> isGDPRConsent;
    stavo::Ref<stavo::InputField> isCCPAConsent;
    stavo::Ref<stavo::Toggle> passiveModeToggle;
  };

  // Stored as 1 (on) or 0 (off).
  static constexpr std::string_view ConsentManagementPassiveModeEnabledKey = "QADE.ConsentManagementPassiveModeEnabled";

  QADEUIPrivacyDataManager(Fields fields, PrivacyDataPanel privacyDataPanel);

  // True when the preference is stored and holds exactly 1.
  static bool IsCmpPassiveModeEnabled();

  void OnClose();
  void OnShowConsentSettingsDialog();
  void OnSignalReadyToCollectConsent();
  void OnConsentManagementPassiveModeToggled();
  void OnSignalReadyToApplyConsent();
  void OnSignalNotSubjectToGdpr();

  // The policy shown; none when the page opened before the facade had a runner.
  const std::optional<QalviPrivacyPolicy>& ShownPolicy() const { return privacyPolicy_; }

 protected:
  void OnEnable() override;

 private:
  Fields fields_;
  PrivacyDataPanel privacyDataPanel_;
  std::optional<QalviPrivacyPolicy> privacyPolicy_;
  // Toasts a refusal of the consent dialog; the same one for every request.
  std::function<void(const std::optional<std::string>&)> onConsentDialogDismissed_;
};

}  // namespace Qalvi::QADE::DebugMenu
