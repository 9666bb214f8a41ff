#pragma once
// Application facts that report a chosen environment, for tests of clients whose hosts depend on it.

#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"

namespace TovelGames::Framework::Core::Infra::Testing {

class EnvironmentApplicationInfo : public DefaultApplicationInfo {
 public:
  explicit EnvironmentApplicationInfo(Infra::Environment environment) : environment_(environment) {}
  Infra::Environment Environment() const override { return environment_; }

 private:
  Infra::Environment environment_;
};

}  // namespace TovelGames::Framework::Core::Infra::Testing
