/*
 * Connects the four link events of DialogLinkHandler to pages opened through the platform layer.
 * The constructor subscribes and the destructor unsubscribes, so clicks are handled exactly while
 * the object lives. Two of the handlers also report to analytics, and the customer support one
 * first looks at the dialog on screen to decide whether to report.
 */
#include "Source/Framework/Services/Compliance/ComplianceLinkHandlers.h"

#include <optional>
#include <string>
#include <utility>

#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogLinkHandler.h"
#include "Source/Framework/Services/Compliance/Dialogs/HardAgeGateDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance {

using Urls = ComplianceServiceConsts::Urls;

// Subscribes in the body, after all members are set, so a handler can't run on a half-built
// object. The analytics binding may be null; the platform layer may not, as it is used unchecked.
ComplianceLinkHandlers::ComplianceLinkHandlers(const Core::Logging::Logger& logger,
                                               std::shared_ptr<IPlatformLayer> platformLayer,
                                               std::shared_ptr<IAnalyticsBinding> analyticsBinding,
                                               std::weak_ptr<const IDialogManager> dialogManager)
    : logger_(logger),
      platformLayer_(std::move(platformLayer)),
      analyticsBinding_(std::move(analyticsBinding)),
      dialogManager_(std::move(dialogManager)) {
  // The lambda captures a bare `this`, so the returned id must be kept for the destructor.
  legalAds_ = DialogLinkHandler::OnLegalAdsLinkRequested().Subscribe(
      [this](IDialogBase*, const DialogLinkInfo&) { OnLegalAdsLinkRequested(); });
  privacyPolicy_ = DialogLinkHandler::OnPrivacyPolicyLinkRequested().Subscribe(
      [this](IDialogBase*, const DialogLinkInfo&) { OnPrivacyPolicyLinkRequested(); });
  termsOfService_ = DialogLinkHandler::OnTOSLinkRequested().Subscribe(
      [this](IDialogBase*, const DialogLinkInfo&) { OnTOSLinkRequested(); });
  customerSupport_ = DialogLinkHandler::OnQalviCustomerSupportLinkRequested().Subscribe(
      [this](IDialogBase*, const DialogLinkInfo& info) { OnCustomerSupportLinkRequested(info); });
}

// Drops each subscription from the event it was made on; a callback left behind would call into a
// destroyed object.
ComplianceLinkHandlers::~ComplianceLinkHandlers() {
  DialogLinkHandler::OnLegalAdsLinkRequested().Unsubscribe(legalAds_);
  DialogLinkHandler::OnPrivacyPolicyLinkRequested().Unsubscribe(privacyPolicy_);
  DialogLinkHandler::OnTOSLinkRequested().Unsubscribe(termsOfService_);
  DialogLinkHandler::OnQalviCustomerSupportLinkRequested().Unsubscribe(customerSupport_);
}

void ComplianceLinkHandlers::OnLegalAdsLinkRequested() {
  logger_.Debug("Legal Ads link requested.");
  platformLayer_->OpenURL(std::string(Urls::LegalAds));
}

void ComplianceLinkHandlers::OnPrivacyPolicyLinkRequested() {
  logger_.Debug("Privacy Policy Link requested.");
  platformLayer_->OpenURL(std::string(Urls::PrivacyPolicy));
}

void ComplianceLinkHandlers::OnTOSLinkRequested() {
  logger_.Debug("TOS link requested.");
  // Reported before the page opens, and without a legal version, so that key is left out of the
  // event.
  if (analyticsBinding_) analyticsBinding_->Track("tos_notice", "terms_of_services");
  platformLayer_->OpenURL(std::string(Urls::TermsOfService));
}

void ComplianceLinkHandlers::OnCustomerSupportLinkRequested(const DialogLinkInfo& info) {
  // The queue is held weakly, so these handlers don't keep it alive. If it is gone, only the
  // analytics step is skipped.
  if (const auto dialogManager = dialogManager_.lock()) {
    // The cast gives null for any other dialog and also when there is no current one.
    if (const auto* hardAgeGate = dynamic_cast<const HardAgeGateDialog*>(dialogManager->Current())) {
      logger_.Debug("Hard Age Gate Customer Support request executed.");
      if (analyticsBinding_) {
        // A click after the cooldown reports "age_gate_expired", one before it "hard_age_gate".
        analyticsBinding_->TrackAgeGate(hardAgeGate->IsCooldownExpired() ? "age_gate_expired" : "hard_age_gate",
                                        "click_contact_qalvi_cs", std::nullopt);
      }
    }
  }
  logger_.Debug("Showing Customer Support with the link: " + info.LinkId);
  // Runs whichever dialog is showing; the link id is only logged and doesn't affect the address.
  platformLayer_->OpenURL(std::string(Urls::SupportUrl));
}

}  // namespace TovelGames::Framework::Services::Compliance
