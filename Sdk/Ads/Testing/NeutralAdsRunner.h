#pragma once
// A runner for tests that answers every query neutrally (not started, no version, no details) and does
// nothing when told to act; a test derives from it and overrides only what it watches.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"

namespace Qalvi::QADE::testing {

class NeutralAdsRunner : public AdsRunnerBase {
 public:
  bool Started() override { return false; }
  void SetStarted(bool) override {}
  bool Paused() override { return true; }
  void Start(std::shared_ptr<QadeContext>, const std::optional<std::string>&, std::int32_t,
             std::shared_ptr<AdClientConfigOptions>, const std::optional<std::string>&) override {}
  void StartStandInAdLoad() override {}
  void Pause() override {}
  void Resume() override {}
  void SetEnvironment(QAPEnvironment) override {}
  void SetDefaultMediator(QADEConstants::Mediator) override {}
  bool CanRequestTrackingAuthorization() override { return false; }
  void RequestTrackingAuthorization() override {}
  std::uint64_t TrackingAuthorizationStatus() override { return 0; }
  std::optional<std::string> Version() override { return std::nullopt; }
  std::optional<AdImpressionDetails> GetLastBannerImpressionDetails() override { return std::nullopt; }
  std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails() override { return std::nullopt; }
  std::optional<QalviPrivacyPolicy> GetPrivacyPolicy() override { return std::nullopt; }
  std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo() override { return std::nullopt; }
  std::optional<QalviTapjoyConsent> GetTapjoyConsent() override { return std::nullopt; }
};

}  // namespace Qalvi::QADE::testing
