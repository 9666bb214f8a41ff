/*
 * Lets a test set expectations on TrackEvent and see the reports a real persistence service
 * raises. DependencySlots exposes db_ to be filled, Awake then subscribes through it, and each
 * report travels from the handler into the mocked TrackEvent. The slot must therefore be filled
 * before Awake runs.
 */
#pragma once
// A GoogleMock double of the analytics service that hooks itself to the persistence service when it
// wakes, as the analytics service does: each mismatch report becomes the event
// "data_adapter_inconsistency" with the report's entries as texts.

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Persistence::Testing {

using Analytics::AnalyticsImplementationEvent;
using Analytics::AnalyticsObjectMap;
using Analytics::AnalyticsStringMap;

class MockAnalyticsService : public Core::AbstractService, public Analytics::IAnalyticsService {
 public:
  // Without an action set by the test, GoogleMock answers with default values: IsReady gives
  // false, the optionals none, the pointer null. The Add methods then keep no handler, so session
  // handlers passed here are not called.
  MOCK_METHOD(sys::SubscriptionId, AddImplementationEventDelegate, (ImplementationEventHandler handler), (override));
  MOCK_METHOD(bool, RemoveImplementationEventDelegate, (sys::SubscriptionId id), (override));
  MOCK_METHOD(sys::SubscriptionId, AddOnSessionEnding, (SessionHandler handler), (override));
  MOCK_METHOD(bool, RemoveOnSessionEnding, (sys::SubscriptionId id), (override));
  MOCK_METHOD(sys::SubscriptionId, AddOnSessionEnded, (SessionHandler handler), (override));
  MOCK_METHOD(bool, RemoveOnSessionEnded, (sys::SubscriptionId id), (override));
  MOCK_METHOD(sys::SubscriptionId, AddOnSessionCreated, (SessionHandler handler), (override));
  MOCK_METHOD(bool, RemoveOnSessionCreated, (sys::SubscriptionId id), (override));
  MOCK_METHOD(Core::Infra::Environment, Environment, (), (const, override));
  MOCK_METHOD(bool, IsReady, (), (const, override));
  MOCK_METHOD(sys::Object, CreateServerRevenueEvent,
              (std::string_view implementation, std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters),
              (override));
  MOCK_METHOD(void, TrackRevenue, (std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters),
              (override));
  // The handler in Awake passes a map that becomes a temporary optional for the call, so an action
  // that wants the data later must copy it.
  MOCK_METHOD(void, TrackEvent, (std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData),
              (override));
  MOCK_METHOD(void, PublishEvent, (const std::shared_ptr<const AnalyticsImplementationEvent>& ev), (override));
  MOCK_METHOD(void, DestroyAnalyticsData, (), (override));
  MOCK_METHOD(std::optional<AnalyticsObjectMap>, GetTrackingProviderConversionPayload,
              (std::string_view implementationId), (override));
  MOCK_METHOD(std::optional<AnalyticsObjectMap>, GetTrackingProviderAppOpenAttributionPayload,
              (std::string_view implementationId), (override));
  MOCK_METHOD(std::shared_ptr<Analytics::IAnalyticsAdapter>, GetImplementationById, (std::string_view id),
              (override));

  void Awake() override {
    // The handler captures `this` and the subscription id is not kept, so this object must still
    // exist whenever the service raises a report. The service reports a key once per run, so
    // repeated reads of one key give one TrackEvent.
    db_->AddOnAdapterFailed([this](IPersistencyService&, const AdapterFailedEventArgs& args) {
      AnalyticsStringMap data;
      // The service's own entries are texts already; ToString matters for entries a store adds,
      // which may hold other kinds.
      for (const auto& [key, value] : args.Payload()) data.Set(key, value.ToString());
      TrackEvent("data_adapter_inconsistency", data);
    });
  }

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&db_}; }

 private:
  Core::ServiceDependency<IPersistencyService> db_;
};

}  // namespace TovelGames::Framework::Services::Persistence::Testing
