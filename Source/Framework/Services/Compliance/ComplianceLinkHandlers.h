#pragma once
// What the links of the legal texts do while a compliance dialog queue lives: each opens the parent
// company's page through the platform layer; the terms link is also a funnel event. Subscribed for the
// life of the object. Main thread.

#include <memory>

#include "Base/Event.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance {

class IAnalyticsBinding;
class IDialogManager;
class IPlatformLayer;
struct DialogLinkInfo;

class ComplianceLinkHandlers {
 public:
  // Logs through `logger`, which outlives the handlers; the dialog queue tells which dialog is on screen.
  ComplianceLinkHandlers(const Core::Logging::Logger& logger, std::shared_ptr<IPlatformLayer> platformLayer,
                         std::shared_ptr<IAnalyticsBinding> analyticsBinding,
                         std::weak_ptr<const IDialogManager> dialogManager);
  ~ComplianceLinkHandlers();
  ComplianceLinkHandlers(const ComplianceLinkHandlers&) = delete;
  ComplianceLinkHandlers& operator=(const ComplianceLinkHandlers&) = delete;

 private:
  void OnLegalAdsLinkRequested();
  void OnPrivacyPolicyLinkRequested();
  void OnTOSLinkRequested();
  void OnCustomerSupportLinkRequested(const DialogLinkInfo& info);

  const Core::Logging::Logger& logger_;
  std::shared_ptr<IPlatformLayer> platformLayer_;
  std::shared_ptr<IAnalyticsBinding> analyticsBinding_;
  std::weak_ptr<const IDialogManager> dialogManager_;
  sys::SubscriptionId legalAds_ = 0;
  sys::SubscriptionId privacyPolicy_ = 0;
  sys::SubscriptionId termsOfService_ = 0;
  sys::SubscriptionId customerSupport_ = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
