/*
 * Fills the privacy page from the facade's policy when it is enabled and passes the page's buttons
 * on as consent signals. Two passive-mode values meet here and must not be confused: the stored
 * preference, which the switch shows and writes, and the engine context's own flag, which gates
 * the apply and not-subject signals. Turning the switch therefore does not by itself open those
 * two.
 */
#include "Sdk/Ads/DebugMenu/QADEUIPrivacyDataManager.h"

#include "Base/WhiteSpace.h"
#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

// No policy (no runner yet) shows nothing.
void ShowFlag(const stavo::Ref<stavo::InputField>& field, std::optional<bool> flag) {
  if (field) field->SetText(flag ? (*flag ? "True" : "False") : "");
}

// Reads the running context, not the stored preference; a missing context counts as not passive.
bool ContextInPassiveMode(const QADEManager& facade) {
  const auto context = facade.qadeContext();
  return context && context->EnableCmpPassiveMode();
}

}  // namespace

QADEUIPrivacyDataManager::QADEUIPrivacyDataManager(Fields fields, PrivacyDataPanel privacyDataPanel)
    : fields_(std::move(fields)),
      privacyDataPanel_(std::move(privacyDataPanel)),
      onConsentDialogDismissed_([](const std::optional<std::string>& reason) {
        // A dismissal with no reason, or a blank one, stays silent. The callback captures nothing,
        // so running it does not touch the page.
        if (reason && !sys::IsEmptyOrWhiteSpace(*reason)) UIToastManager::Notice("Failed to show consent dialog: " + *reason);
      }) {}

bool QADEUIPrivacyDataManager::IsCmpPassiveModeEnabled() {
  // Any stored number but 1 reads as off: 0 and 2 both give false, as does a key never written.
  return stavo::Valstash::HasKey(ConsentManagementPassiveModeEnabledKey) &&
         stavo::Valstash::GetInt(ConsentManagementPassiveModeEnabledKey) == 1;
}

void QADEUIPrivacyDataManager::OnEnable() {
  const auto facade = QADEManager::Instance();
  privacyPolicy_ = facade ? facade->GetPrivacyPolicy() : std::nullopt;
  // Takes the getter as a member pointer, so the missing-policy case is handled once; without a
  // policy the result is none and the field is blanked instead of showing a misleading "False".
  const auto flag = [this](bool (QalviPrivacyPolicy::*read)() const) {
    return privacyPolicy_ ? std::optional<bool>(((*privacyPolicy_).*read)()) : std::nullopt;
  };
  ShowFlag(fields_.isCCPAConsent, flag(&QalviPrivacyPolicy::IsPlayerCCPAConsent));
  ShowFlag(fields_.isSubjectToGDPR, flag(&QalviPrivacyPolicy::IsSubjectToGDPR));
  ShowFlag(fields_.isGDPRConsent, flag(&QalviPrivacyPolicy::IsPlayerGDPRConsent));
  // Set without notifying, so that opening the page does not run the toggle handler and write a
  // preference the tester never chose.
  if (fields_.passiveModeToggle) fields_.passiveModeToggle->SetIsOnWithoutNotify(IsCmpPassiveModeEnabled());
}

void QADEUIPrivacyDataManager::OnClose() {
  if (privacyDataPanel_.panel) privacyDataPanel_.panel->SetActive(false);
}

void QADEUIPrivacyDataManager::OnShowConsentSettingsDialog() {
  if (auto facade = QADEManager::Instance()) facade->ShowConsentSettingsDialog(true, onConsentDialogDismissed_);
}

void QADEUIPrivacyDataManager::OnSignalReadyToCollectConsent() {
  if (auto facade = QADEManager::Instance()) facade->ReadyToCollectConsent();
  UIToastManager::Notice("Signalled the CMP to collect consent");
}

void QADEUIPrivacyDataManager::OnConsentManagementPassiveModeToggled() {
  // With no switch in the scene this stores 0.
  const bool on = fields_.passiveModeToggle && fields_.passiveModeToggle->isOn();
  stavo::Valstash::SetInt(ConsentManagementPassiveModeEnabledKey, on ? 1 : 0);
  // Saved at once, so the choice does not wait for a later save.
  stavo::Valstash::Save();
}

void QADEUIPrivacyDataManager::OnSignalReadyToApplyConsent() {
  const auto facade = QADEManager::Instance();
  // Without a facade the signal is refused with the same toast as when passive mode is off.
  if (facade && ContextInPassiveMode(*facade)) {
    facade->ReadyToApplyConsent();
    UIToastManager::Notice("Signalled the CMP to apply consent");
  } else {
    UIToastManager::Notice("Consent can only be applied imperatively when CMP Passive Mode is enabled");
  }
}

void QADEUIPrivacyDataManager::OnSignalNotSubjectToGdpr() {
  const auto facade = QADEManager::Instance();
  if (facade && ContextInPassiveMode(*facade)) {
    facade->SignalNotSubjectToGdpr();
    UIToastManager::Notice("Signalled the CMP that the player is not subject to GDPR");
  } else {
    UIToastManager::Notice("Signalling the CMP that the player is not subject to GDPR can only be done when CMP Passive Mode is enabled");
  }
}

}  // namespace Qalvi::QADE::DebugMenu
