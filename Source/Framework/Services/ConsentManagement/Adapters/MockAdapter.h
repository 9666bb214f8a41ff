/*
 * Pairs a set of option flags with slots for pending requests, so a test or the service decides
 * when and how each one ends. The flags are read on each query, the Show and Get calls only fill a
 * slot, and the matching Did call empties it and runs the callback.
 */
#pragma once
// The scriptable substitute for the platform, used in sunset phase 2: it supports, collects and
// initialises only as its options say, keeps dialog and consent-string requests until a Did… call
// answers them, and reports the feature data it was given.

#include <cstdint>
#include <optional>

#include "Source/Framework/Services/ConsentManagement/Adapters/ICMPAdapter.h"

namespace TovelGames::Framework::Services::ConsentManagement {

// Bit flags, so each value is a separate power of two and they can be combined: Supports |
// ShouldInitialize is 1 | 4 = 5, in which ShouldCollectConsent (2) is off.
enum class MockOptions : std::uint32_t {
  None = 0,
  Supports = 1,
  ShouldCollectConsent = 2,
  ShouldInitialize = 4,
};

constexpr MockOptions operator|(MockOptions a, MockOptions b) {
  return static_cast<MockOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
// True when the two share at least one bit. Asking for None gives false, since nothing overlaps
// with 0.
constexpr bool HasOption(MockOptions options, MockOptions option) {
  return (static_cast<std::uint32_t>(options) & static_cast<std::uint32_t>(option)) != 0;
}

class MockAdapter final : public ICMPAdapter {
 public:
  explicit MockAdapter(MockOptions options = MockOptions::None, std::optional<FeatureAvailabilityData> data = {})
      : options_(options), data_(std::move(data)) {}

  bool Supports() const override { return HasOption(options_, MockOptions::Supports); }
  bool ShouldCollectConsent() const override { return HasOption(options_, MockOptions::ShouldCollectConsent); }
  bool IsInitialized() const override { return initialized_; }
  UpdateFeaturesEvent& OnUpdateFeaturesAvailability() override { return onUpdateFeaturesAvailability_; }
  TCStringEvent& OnTCString() override { return onTCString_; }
  CMPInitializedEvent& OnInitialized() override { return onInitialized_; }
  void SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService>) override {}
  // Accepts whatever settings it is given and leaves errorMessage as it was.
  bool TrySetOptions(const Core::Context&, std::string&) override { return true; }
  bool TryGetConsent(FeatureAvailabilityData& data) override;
  void Initialize(Completion onComplete) override;
  // One slot per dialog kind: a second request before an answer replaces the first, whose
  // callbacks then never run. The consent and the settings dialog do not affect each other.
  void ShowConsentDialog(Action onDismiss, Action onFailToShow) override {
    consentDialog_ = DialogCallback{std::move(onDismiss), std::move(onFailToShow)};
  }
  void ShowSettingsDialog(Action onDismiss, Action onFailToShow) override {
    settingsDialog_ = DialogCallback{std::move(onDismiss), std::move(onFailToShow)};
  }
  void GetTCFString(TCFStringReceived onReceived) override { tcfStringReceived_ = std::move(onReceived); }
  void DeleteAll() override {}

  // Each answers the kept request once and forgets it.
  void DidDismissConsentDialog() { Answer(consentDialog_, true); }
  void DidFailedToShowConsentDialog() { Answer(consentDialog_, false); }
  void DidDismissSettingsDialog() { Answer(settingsDialog_, true); }
  void DidFailedToShowSettingsDialog() { Answer(settingsDialog_, false); }
  void DidReceivedTCFString(const std::optional<std::string>& tcString);

  // Takes effect on the next query, but does not undo an initialisation that has already
  // succeeded.
  void SetOptions(MockOptions options) { options_ = options; }
  // Replaces what TryGetConsent reports, or with nullopt makes it fail; no event is raised for the
  // change.
  void SetFeatureAvailabilityData(std::optional<FeatureAvailabilityData> data) { data_ = std::move(data); }

 private:
  struct DialogCallback {
    Action OnDismiss;
    Action OnFailedToShow;
  };

  // Shared by the four dialog answers; with nothing pending it does nothing, so a Did call without
  // a request is harmless.
  static void Answer(std::optional<DialogCallback>& pending, bool dismissed);

  MockOptions options_;
  std::optional<FeatureAvailabilityData> data_;
  bool initialized_ = false;
  // Optional, so that a request made with two empty callbacks still counts as pending.
  std::optional<DialogCallback> consentDialog_;
  std::optional<DialogCallback> settingsDialog_;
  // Here an empty function itself means that nobody is waiting.
  TCFStringReceived tcfStringReceived_;
  UpdateFeaturesEvent onUpdateFeaturesAvailability_;
  TCStringEvent onTCString_;
  CMPInitializedEvent onInitialized_;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
