/*
 * Lets tests script what surrounds the analytics code and read back the calls it makes. The
 * compliance fake answers from public fields that a test may change at any time, and the user
 * service from its constructor arguments. The adapter shares ownership of its journal with the
 * test, so several adapters given the same journal interleave their lines and the order of calls
 * between them can be compared. Each line starts with the adapter's id, as in "one: Start", which
 * tells the writers apart.
 */
#pragma once
// Doubles of the analytics service's neighbours: core compliance with a scripted tracking status, a
// fixed user, and an adapter that writes every call it gets into a shared journal.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Analytics/Adapters/AbstractAnalyticsAdapter.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Analytics::Testing {

class FakeCoreCompliance final : public Core::AbstractService, public CoreCompliance::ITRVNCoreComplianceService {
 public:
  bool trackingSupported = false;
  bool idfaAuthorized = true;
  CoreCompliance::AppTrackingAuthorizationStatus status = CoreCompliance::AppTrackingAuthorizationStatus::NotDetermined;
  std::shared_ptr<CoreCompliance::ITRVNPersonalDataAccessService> personalData;

  // Stores the status before raising the event, so a handler that asks for the status sees the new
  // one. Assigning the field directly changes the answers but tells no subscriber.
  void ChangeStatus(CoreCompliance::AppTrackingAuthorizationStatus newStatus) {
    status = newStatus;
    consentChanged_.Raise(this, newStatus);
  }

  bool IsAppleAppTrackingSupportedOnCurrentDevice() const override { return trackingSupported; }
  void ShowAppleAppTrackingTransparencyPopup(ViewController) override {}
  void RequestUserConsentForAppleAppTrackingTransparency(ViewController) override {}
  void OpenAppleAppTrackingTransparencyPreferencesInSettings() override {}
  // Follows status, while IsIDFAAccessAuthorized follows its own flag. With the defaults the
  // consent is not authorized although IDFA access is, so a test that needs both to agree has to
  // set both.
  bool IsAppleAppTrackingTransparencyConsentAuthorized() const override {
    return status == CoreCompliance::AppTrackingAuthorizationStatus::Authorized;
  }
  bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const override { return false; }
  CoreCompliance::AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const override {
    return status;
  }
  sys::Event<>& OnServiceInitialized() override { return initialized_; }
  ConsentChangedEvent& OnAppleAppTrackingTransparencyConsentChanged() override { return consentChanged_; }
  // Null unless a test assigns personalData, which is how the case without personal-data access is
  // set up.
  std::shared_ptr<CoreCompliance::ITRVNPersonalDataAccessService> PersonalDataAccessService() const override {
    return personalData;
  }
  bool Initialized() const override { return true; }
  bool IsAnalyticsMMPSDKLoadAuthorized() const override { return true; }
  bool IsIDFAAccessAuthorized() const override { return idfaAuthorized; }
  bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const override { return false; }

 private:
  // Nothing here raises this event. Initialized() is true from the start, so code under test has
  // to ask for it rather than wait.
  sys::Event<> initialized_;
  ConsentChangedEvent consentChanged_;
};

class FixedUserService final : public Core::AbstractService, public User::IUserService {
 public:
  explicit FixedUserService(std::string id = "user-1", bool firstInstall = true)
      : id_(std::move(id)), firstInstall_(firstInstall) {}
  std::string GetUserId() override { return id_; }
  bool IsFirstInstall() override { return firstInstall_; }
  void Delete() override {}

 private:
  std::string id_;
  bool firstInstall_;
};

using Journal = std::vector<std::string>;

class RecordingAdapter final : public AbstractAnalyticsAdapter {
 public:
  RecordingAdapter(std::string id, std::shared_ptr<Journal> journal, bool becomesReady = true,
                   bool compliant = false)
      : id_(std::move(id)), journal_(std::move(journal)), becomesReady_(becomesReady), compliant_(compliant) {}

  // Raises the one session event this double can fire; the ending and ended events take
  // subscriptions but are not raised here.
  void RaiseSessionCreated() { created_.Raise(); }

  sys::SubscriptionId AddOnSessionEnding(SessionHandler handler) override { return ending_.Subscribe(handler); }
  bool RemoveOnSessionEnding(sys::SubscriptionId id) override { return ending_.Unsubscribe(id); }
  sys::SubscriptionId AddOnSessionEnded(SessionHandler handler) override { return ended_.Subscribe(handler); }
  bool RemoveOnSessionEnded(sys::SubscriptionId id) override { return ended_.Unsubscribe(id); }
  sys::SubscriptionId AddOnSessionCreated(SessionHandler handler) override { return created_.Subscribe(handler); }
  bool RemoveOnSessionCreated(sys::SubscriptionId id) override { return created_.Unsubscribe(id); }

  void SetService(IAnalyticsService* service) override {
    Note(service ? "SetService" : "SetService(none)");
    AbstractAnalyticsAdapter::SetService(service);
  }
  // The record carries the adapter's id, so adapter "one" returns "one record" and a test can tell
  // whose record came back.
  sys::Object CreateServerRevenueEvent(std::int32_t amount, const std::optional<AnalyticsStringMap>&) override {
    Note("CreateServerRevenueEvent " + std::to_string(amount));
    return sys::Object(id_ + " record");
  }
  void TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>&) override {
    Note("TrackRevenue " + std::to_string(amount));
  }
  // Pairs follow the name in the map's own order, and a key without a value prints as none:
  // "TrackEvent level_up level=5 mode=none".
  void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& data) override {
    std::string text = "TrackEvent " + std::string(eventName);
    if (data) {
      for (const auto& [key, value] : *data) text += " " + key + "=" + value.value_or("none");
    }
    Note(text);
  }
  // Calls the producer at once, so the journal holds the value as it was when the config was
  // added.
  void AddConfigFromContext(std::string_view key, ConfigProducer data) override {
    Note("AddConfigFromContext " + std::string(key) + "=" + data().value_or("none"));
  }
  void RemoveConfigFromContext(std::string_view key) override { Note("RemoveConfigFromContext " + std::string(key)); }
  // Readiness changes only here. With becomesReady false the adapter notes its start but stays
  // unready, which plays an adapter that fails to start.
  void Start() override {
    Note("Start");
    _isReady = becomesReady_;
  }
  void Awake() override { Note("Awake"); }
  void Destroy() override { Note("Destroy"); }
  std::string GetImplementationId() const override { return id_; }
  void DestroyAnalyticsData() override { Note("DestroyAnalyticsData"); }
  bool IsFullyiOS14Compliant() const override { return compliant_; }
  void Enable(bool isEnabled) override { Note(isEnabled ? "Enable(true)" : "Enable(false)"); }
  void OnServiceReady() override { Note("OnServiceReady"); }

 private:
  // The journal is dereferenced without a check, so the constructor has to be given a real one.
  void Note(const std::string& text) { journal_->push_back(id_ + ": " + text); }

  std::string id_;
  std::shared_ptr<Journal> journal_;
  bool becomesReady_;
  bool compliant_;
  sys::Event<> ending_;
  sys::Event<> ended_;
  sys::Event<> created_;
};

}  // namespace TovelGames::Framework::Services::Analytics::Testing
