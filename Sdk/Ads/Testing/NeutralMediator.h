#pragma once
// A mediator plug-in for tests that starts nothing, answers no network information and ignores
// consent; a test derives from it and overrides only what it watches.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/IMediator.h"

namespace Qalvi::QADE::testing {

class NeutralMediator : public IMediator {
 public:
  void Initialize(const Core::Util::LooseMapPtr&, const std::vector<std::string>&, OnInitializationFinished,
                  std::shared_ptr<IReportService>, const std::optional<std::string>&, const QalviPrivacyPolicy&) override {}
  void SetGdprConsent(const std::map<std::string, bool>&, bool) override {}
  std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo() override { return std::nullopt; }
};

}  // namespace Qalvi::QADE::testing
