/*
 * Abstracts the consent platform so that the service can run against a real one or a scripted one.
 * Immediate answers come back as return values, while dialogs, initialisation and the consent
 * string report through callbacks that an implementation may keep and run later. Whatever a
 * callback captures must therefore live until it has run.
 */
#pragma once
// The consent-management service's only way to the consent-management platform.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/ConsentManagement/CMPEvents.h"
#include "Source/Framework/Services/ConsentManagement/FeatureData.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::ConsentManagement {

class ICMPAdapter {
 public:
  using Completion = std::function<void(bool success)>;
  using Action = std::function<void()>;
  using TCFStringReceived = std::function<void(const std::optional<std::string>& tcString)>;

  virtual ~ICMPAdapter() = default;

  virtual bool Supports() const = 0;
  virtual bool ShouldCollectConsent() const = 0;
  virtual bool IsInitialized() const = 0;
  // The event accessors return references, so a subscriber attaches to the adapter's own event and
  // not to a copy.
  virtual UpdateFeaturesEvent& OnUpdateFeaturesAvailability() = 0;
  virtual TCStringEvent& OnTCString() = 0;
  virtual CMPInitializedEvent& OnInitialized() = 0;
  // sys::ArgumentNullException for none.
  virtual void SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> persistencyService) = 0;
  // False, with the reason, when the settings cannot be used.
  virtual bool TrySetOptions(const Core::Context& context, std::string& errorMessage) = 0;
  virtual bool TryGetConsent(FeatureAvailabilityData& data) = 0;
  virtual void Initialize(Completion onComplete) = 0;
  // Of the two callbacks one is meant to run per request: onDismiss after the dialog was closed,
  // onFailToShow when it never appeared.
  virtual void ShowConsentDialog(Action onDismiss, Action onFailToShow) = 0;
  virtual void ShowSettingsDialog(Action onDismiss, Action onFailToShow) = 0;
  virtual void GetTCFString(TCFStringReceived onReceived) = 0;
  virtual void DeleteAll() = 0;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
