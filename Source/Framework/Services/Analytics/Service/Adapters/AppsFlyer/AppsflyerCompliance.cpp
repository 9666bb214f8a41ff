#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsflyerCompliance.h"

#include <string>
#include <utility>

#include "Base/Format.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Adapters/ICCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<AppsflyerCompliance>(); }

}  // namespace

void AppsflyerComplianceULM::OnPostApply(QalviConsentState state) {
  stavo::AppsFlyerConsent consent;
  consent.isUserSubjectToGDPR = state != QalviConsentState::NoGDPRUser;
  stavo::AppsFlyerPlatform::Shared().SetConsentData(consent);
}

void AppsflyerComplianceCCPA::OnPostApply(bool isAccepted, bool isApplicable,
                                          Compliance::Adapter::ConsentStatus consent) {
  if (isAccepted) {
    logger().Debug("CCPA has resolved. Rolling back sharing filter for all partners.");
    stavo::AppsFlyerPlatform::Shared().SetSharingFilterForPartners({std::string()});
    return;
  }
  logger().Debug("CCPA has resolved and applying sharing filter for all partners. " +
                 sys::Format("CCPA Is Applicable={0}, ", isApplicable) +
                 sys::Format("Consent={0}", static_cast<int>(consent)));
  stavo::AppsFlyerPlatform::Shared().SetSharingFilterForPartners({"all"});
}

void AppsflyerCompliance::WhenResolved(Action action) {
  if (IsResolved()) {
    action();
    return;
  }
  waiting_.push_back(std::move(action));
}

void AppsflyerCompliance::Initialize() {
  using Compliance::Adapter::ICCPAAdapter;
  using Compliance::Adapter::IGDPRAdapter;
  Core::ServiceLocator::Instance().GetServiceAsync<Compliance::IComplianceService>(
      [self = std::weak_ptr<AppsflyerCompliance*>(self_)](const std::shared_ptr<Core::IService>& service) {
        const auto compliance = std::dynamic_pointer_cast<Compliance::IComplianceService>(service);
        const auto alive = self.lock();
        if (!compliance || !alive || !*alive) return;
        const std::shared_ptr<IGDPRAdapter> gdpr = compliance->GetAdapter<IGDPRAdapter>();
        const std::shared_ptr<ICCPAAdapter> ccpa = compliance->GetAdapter<ICCPAAdapter>();
        if (gdpr) {
          gdpr->WhenResolved([self, gdpr] {
            if (const auto chain = self.lock(); chain && *chain) {
              (*chain)->ApplyUlm(AppsflyerComplianceULM::ConvertToQalviConsentState(gdpr->IsApplicableFastCheck()));
            }
          });
        } else {
          (*alive)->ApplyUlm(QalviConsentState::ConfigFailed);
        }
        if (ccpa) {
          ccpa->WhenResolved([self, ccpa] {
            if (const auto chain = self.lock(); chain && *chain) {
              const bool applies = ccpa->IsApplicableFastCheck();
              const auto consent = ccpa->Consent();
              (*chain)->ApplyCcpa(!applies || consent == Compliance::Adapter::ConsentStatus::Accept, applies, consent);
            }
          });
        } else {
          // Without a CCPA regime nothing allows sharing: every partner stays filtered.
          (*alive)->ApplyCcpa(false, false, Compliance::Adapter::ConsentStatus::NoResponse);
        }
      });
}

void AppsflyerCompliance::ApplyUlm(QalviConsentState state) {
  if (ulmApplied_) return;
  ulm_.OnPostApply(state);
  ulmApplied_ = true;
  ResolveIfDone();
}

void AppsflyerCompliance::ApplyCcpa(bool isAccepted, bool isApplicable, Compliance::Adapter::ConsentStatus consent) {
  if (ccpaApplied_) return;
  ccpa_.OnPostApply(isAccepted, isApplicable, consent);
  ccpaApplied_ = true;
  ResolveIfDone();
}

void AppsflyerCompliance::ResolveIfDone() {
  if (!IsResolved()) return;
  auto waiting = std::move(waiting_);
  for (auto& action : waiting) action();
}

}  // namespace TovelGames::Framework::Services::Analytics
