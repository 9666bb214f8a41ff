#pragma once
// The maker's install attribution: when the app was first installed, and the attribution providers
// that turn named attribution events into a platform signal.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Base/Object.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

class ITRVNAttributionService : public virtual Core::IService {
 public:
  using SignalSentHandler = std::function<void(const ITRVNAttributionService& sender, const std::string& signal)>;

  virtual sys::SubscriptionId AddOnApplicationAttributionSignalSent(SignalSentHandler handler) = 0;
  virtual bool RemoveOnApplicationAttributionSignalSent(sys::SubscriptionId id) = 0;
  virtual bool IsFirstInstallSession() const = 0;
  // Epoch seconds; -1 without data.
  virtual std::int64_t GetFirstInstallTimestamp() const = 0;
  // Ignored for a none value or an empty key.
  virtual void RegisterAttributionEvent(std::string_view providerId, std::string_view eventKey,
                                        const sys::Object& defaultEventValue) = 0;
  virtual void SendAttributionEvent(std::string_view eventKey, const std::optional<AnalyticsObjectMap>& parameters) = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
