#pragma once
// Reads the advertising settings context ("AdsContext") on behalf of services outside advertising.

#include <optional>
#include <string>

namespace TovelGames::Framework::Services::Advertising {

class IAdsContextFetcher {
 public:
  virtual ~IAdsContextFetcher() = default;
  // The ad decision engine's app id ("QADEAppId"); none when it is not stored.
  virtual std::optional<std::string> GetQADEAppId() const = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising
