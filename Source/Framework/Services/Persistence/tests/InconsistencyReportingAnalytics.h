#pragma once
// The analytics double that hooks itself to the persistence service when it wakes, as the analytics
// service does: each mismatch report becomes the event "data_adapter_inconsistency" with the report's
// entries as texts, as the persistence service reported them (the analytics service itself sends the
// stored values only as lengths and MD5s: InconsistencyEventData).

#include <vector>

#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Persistence::Testing {

class InconsistencyReportingAnalytics : public Analytics::Testing::MockAnalyticsService {
 public:
  void Awake() override {
    db_->AddOnAdapterFailed([this](IPersistencyService&, const AdapterFailedEventArgs& args) {
      Analytics::AnalyticsStringMap data;
      for (const auto& [key, value] : args.Payload()) data.Set(key, value.ToString());
      TrackEvent("data_adapter_inconsistency", data);
    });
  }

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&db_}; }

 private:
  Core::ServiceDependency<IPersistencyService> db_;
};

}  // namespace TovelGames::Framework::Services::Persistence::Testing
