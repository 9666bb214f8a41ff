/*
 * Declares the provider that combines the registered event values, the native plug-in and a saved
 * record into one rising conversion value. Awake must precede Start, since Start sends an event
 * that Awake registers. The window flag, the time limit and the record together decide whether a
 * send is still accepted.
 */
#pragma once
// Maps attribution events to SKAdNetwork conversion values (0-63), which only rise within the
// attribution window, and reports its progress as "attr_skan" events. Its record is kept in
// persistence under "trvn-skan-attr-data".

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Source/Framework/Services/Analytics/Attribution/Providers/AbstractAttributionProvider.h"
#include "Source/Framework/Services/Analytics/Attribution/Providers/AppleSKANNative.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

// Adds no calls of its own; the virtual destructor allows deletion through this type.
class IAppleSKANAttributionProvider {
 public:
  virtual ~IAppleSKANAttributionProvider() = default;
};

class AppleSKANAttributionProvider final : public AbstractAttributionProvider, public IAppleSKANAttributionProvider {
 public:
  static constexpr std::string_view ProviderId = "APPLE-SKAN20";
  static constexpr std::string_view PersistencyKeyAppAttributionData = "trvn-skan-attr-data";
  // AttributionManager uses this same constant to name session 0 of SessionCount, so the key must
  // stay shared for the two to meet.
  static constexpr std::string_view FirstTimeInstallEventKey = "f6e0c134-47f3-4b02-b86b-2070fbb126f3";
  // Equals the manager's value for SessionCount in session 0: 0 + 0 * 16.
  static constexpr std::int32_t DefaultFirstTimeInstallConversionValue = 0;
  // In seconds, as it is compared with differences of epoch seconds; 86400 is 24 hours.
  static constexpr std::int32_t DefaultAttributionWindowTimeLimit = 86400;

  // The provider owns the native object. When none is passed it gets the stub, which reports
  // support but updates nothing.
  AppleSKANAttributionProvider(ITRVNAttributionService& trvnAttributionService,
                               std::shared_ptr<Persistence::IPersistencyService> persistencyService,
                               std::shared_ptr<TRVNAttributionServiceAnalyticsHelper> analytics,
                               std::unique_ptr<IAppleSKANNative> native = std::make_unique<AppleSKANNativeStub>());

  sys::SubscriptionId AddOnAttributionProviderSignalSent(SignalSentHandler handler) override {
    return _onAttributionProviderSignalSent.Subscribe(std::move(handler));
  }
  bool RemoveOnAttributionProviderSignalSent(sys::SubscriptionId id) override {
    return _onAttributionProviderSignalSent.Unsubscribe(id);
  }
  void Awake() override;
  void Start() override;
  void Destroy() override {}
  std::string GetProviderId() const override { return std::string(ProviderId); }
  bool SendAttributionProviderEvent(std::string_view eventKey,
                                    const std::optional<AnalyticsObjectMap>& parameters) override;
  void SendRevenueEvent(std::int32_t amount, std::string_view isoCurrencyCode,
                        const std::optional<AnalyticsObjectMap>& parameters) override;

  // Not const: the first call after the window closes may set the flag, change the status and save
  // the record.
  bool IsAttributionWindowCompleted();
  // Seconds; -1 without a record or before the process started.
  std::int64_t TimeLeftInAttributionWindow() const;
  // True only when the value was above the current one and went to the native call.
  bool SendUpdateConversionValue(std::int32_t cv);
  const std::optional<TRVNAppleSKANAppAttributionProviderData>& ProviderData() const { return _providerData; }

 private:
  // Enabled, supported and the window still open; the not-active line is logged once per question.
  bool IsActive(bool& supported, bool& completed);
  void LogNotActive(bool supported, bool completed) const;
  bool Persist();

  sys::Event<const IAttributionProvider&, const TRVNAppAttributionProviderData&> _onAttributionProviderSignalSent;
  std::unique_ptr<IAppleSKANNative> _native;
  // Empty until Start loads or creates a record, or until a first update creates one.
  std::optional<TRVNAppleSKANAppAttributionProviderData> _providerData;
  std::optional<TRVNAttributionSystemVersion> _attributionSystemVersion;
  // Latches the completed window, so the clock is not compared again once it has closed.
  bool _attributionWindowCompletedFlag = false;
  std::int32_t _attributionWindowTimeLimit = DefaultAttributionWindowTimeLimit;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
