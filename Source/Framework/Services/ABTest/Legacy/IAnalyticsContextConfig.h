#pragma once
// The part of the analytics service that adds values to every later event. The analytics service
// class offers it beside IAnalyticsService; the AB-test service reaches it through a cast.

#include <functional>
#include <optional>
#include <string>

namespace TovelGames::Framework::Services::ABTest {

class IAnalyticsContextConfig {
 public:
  // Called for every later event; none leaves the key out.
  using ValueFunction = std::function<std::optional<std::string>()>;

  virtual ~IAnalyticsContextConfig() = default;
  // Adds or replaces the key's value function.
  virtual void AddConfigFromContext(const std::string& key, ValueFunction valueFunction) = 0;
  virtual void RemoveConfigFromContext(const std::string& key) = 0;
};

}  // namespace TovelGames::Framework::Services::ABTest
