#pragma once
// A GoogleMock double of the analytics service, loadable into the service container, and the entries
// of the maps its calls carry, for matching.

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace TovelGames::Framework::Services::Analytics::Testing {

class MockAnalyticsService : public Core::AbstractService, public IAnalyticsService {
 public:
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
  MOCK_METHOD(void, TrackEvent, (std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData),
              (override));
  MOCK_METHOD(void, PublishEvent, (const std::shared_ptr<const AnalyticsImplementationEvent>& ev), (override));
  MOCK_METHOD(void, DestroyAnalyticsData, (), (override));
  MOCK_METHOD(std::optional<AnalyticsObjectMap>, GetTrackingProviderConversionPayload,
              (std::string_view implementationId), (override));
  MOCK_METHOD(std::optional<AnalyticsObjectMap>, GetTrackingProviderAppOpenAttributionPayload,
              (std::string_view implementationId), (override));
  MOCK_METHOD(std::shared_ptr<IAnalyticsAdapter>, GetImplementationById, (std::string_view id), (override));
};

// The entries of an analytics map in their order; none for an absent map.
inline std::vector<std::pair<std::string, std::optional<std::string>>> EntriesOf(
    const std::optional<AnalyticsStringMap>& map) {
  if (!map) return {};
  return {map->begin(), map->end()};
}

}  // namespace TovelGames::Framework::Services::Analytics::Testing
