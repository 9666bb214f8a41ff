#pragma once
// The consent the attribution SDK needs before it starts: the GDPR state (through the parent company's
// consent state) and the CCPA answer, each applied once the compliance service's adapter of that
// regime has resolved. The chain resolves once both have; without a compliance service it never does.

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Attribution/AppsFlyerPlatform.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"

namespace TovelGames::Framework::Services::Analytics {

enum class QalviConsentState : int { ConfigFailed = 0, GDPRUser = 1, NoGDPRUser = 2 };

// The GDPR part: a user not subject to GDPR is told so; anyone else is a GDPR user without consent
// for data usage or ad personalisation.
class AppsflyerComplianceULM {
 public:
  static QalviConsentState ConvertToQalviConsentState(bool gdprApplies) {
    return gdprApplies ? QalviConsentState::GDPRUser : QalviConsentState::NoGDPRUser;
  }
  void OnPostApply(QalviConsentState state);
};

// The CCPA part: an accepted answer lifts the partner sharing filter, any other blocks all partners.
class AppsflyerComplianceCCPA {
 public:
  void OnPostApply(bool isAccepted, bool isApplicable, Compliance::Adapter::ConsentStatus consent);
};

class AppsflyerCompliance {
 public:
  using Action = std::function<void()>;

  AppsflyerCompliance() = default;
  AppsflyerCompliance(const AppsflyerCompliance&) = delete;
  AppsflyerCompliance& operator=(const AppsflyerCompliance&) = delete;
  ~AppsflyerCompliance() { *self_ = nullptr; }

  // Runs the action once the chain has resolved (at once when it has).
  void WhenResolved(Action action);
  // Waits for the compliance service and its GDPR and CCPA adapters.
  void Initialize();
  // What the compliance service's adapters answered, once each has resolved.
  void ApplyUlm(QalviConsentState state);
  void ApplyCcpa(bool isAccepted, bool isApplicable, Compliance::Adapter::ConsentStatus consent);
  bool IsResolved() const { return ulmApplied_ && ccpaApplied_; }

 private:
  void ResolveIfDone();

  AppsflyerComplianceULM ulm_;
  AppsflyerComplianceCCPA ccpa_;
  bool ulmApplied_ = false;
  bool ccpaApplied_ = false;
  std::vector<Action> waiting_;
  // Callbacks that outlive the chain find it gone.
  std::shared_ptr<AppsflyerCompliance*> self_ = std::make_shared<AppsflyerCompliance*>(this);
};

}  // namespace TovelGames::Framework::Services::Analytics
