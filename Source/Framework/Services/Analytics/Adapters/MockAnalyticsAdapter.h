/*
 * Keeps real subscription lists for the three session events, so callers can subscribe and
 * unsubscribe as with any adapter, while the other operations go to logging bodies. The owning
 * service, the readiness flag and the logger come from the abstract base, whose empty Awake and
 * OnServiceReady stay in force.
 */
#pragma once
// The adapter that only logs, used where no attribution back-end may run (the engine's editor).

#include <utility>

#include "Source/Framework/Services/Analytics/Adapters/AbstractAnalyticsAdapter.h"

namespace TovelGames::Framework::Services::Analytics {

class MockAnalyticsAdapter : public AbstractAnalyticsAdapter {
 public:
  // GetImplementationId returns a new string built from this constant.
  static constexpr std::string_view ImplementationId = "Mock";

  // Its session events are never raised.
  sys::SubscriptionId AddOnSessionEnding(SessionHandler handler) override {
    // The handler is moved into the event, and the returned id is what RemoveOnSessionEnding needs
    // later. Hand an id back to the same event that issued it, as the three lists are separate.
    return _onSessionEnding.Subscribe(std::move(handler));
  }
  bool RemoveOnSessionEnding(sys::SubscriptionId id) override { return _onSessionEnding.Unsubscribe(id); }
  sys::SubscriptionId AddOnSessionEnded(SessionHandler handler) override {
    return _onSessionEnded.Subscribe(std::move(handler));
  }
  bool RemoveOnSessionEnded(sys::SubscriptionId id) override { return _onSessionEnded.Unsubscribe(id); }
  sys::SubscriptionId AddOnSessionCreated(SessionHandler handler) override {
    return _onSessionCreated.Subscribe(std::move(handler));
  }
  bool RemoveOnSessionCreated(sys::SubscriptionId id) override { return _onSessionCreated.Unsubscribe(id); }

  sys::Object CreateServerRevenueEvent(std::int32_t amount,
                                       const std::optional<AnalyticsStringMap>& parameters) override;
  void TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) override;
  void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) override;
  void AddConfigFromContext(std::string_view key, ConfigProducer data) override;
  void RemoveConfigFromContext(std::string_view key) override;
  void Start() override;
  void Destroy() override;
  std::string GetImplementationId() const override { return std::string(ImplementationId); }
  void DestroyAnalyticsData() override;
  void Enable(bool isEnabled) override;

 private:
  // Private and raised nowhere in this class, so subscribed handlers are held but not run.
  sys::Event<> _onSessionEnding;
  sys::Event<> _onSessionEnded;
  sys::Event<> _onSessionCreated;
};

}  // namespace TovelGames::Framework::Services::Analytics
