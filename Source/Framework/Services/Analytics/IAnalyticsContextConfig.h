#pragma once
// The part of the analytics service that adds values to every later event, beside IAnalyticsService on
// the same object: a client that may add such values (the AB-test service's "test_key" and
// "variant_key") reaches it through a cast of the analytics service it holds, so an analytics service
// without it simply gets no additions. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Analytics {

class IAnalyticsContextConfig {
 public:
  // Called each time an event is built; none leaves the value out of that event.
  using ValueFunction = std::function<std::optional<std::string>()>;

  virtual ~IAnalyticsContextConfig() = default;
  // Adds or replaces the key's value function.
  virtual void AddConfigFromContext(std::string_view key, ValueFunction valueFunction) = 0;
  virtual void RemoveConfigFromContext(std::string_view key) = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics
