#pragma once
// The legacy AB-test service's settings in "ctx/abservice": present, and each optional key of its type.

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Context/ISubContextDef.h"
#include "Source/Framework/Services/ABTest/Legacy/IABTest.h"

namespace TovelGames::Framework::Services::ABTest {

struct ABTestServiceSettingsKeys {
  static constexpr const char* Context = "ctx/abservice";
  static constexpr const char* ForceDisable = "forcedisable";
  static constexpr const char* RegisterTestCallTimeLimit = "registertestcalltimelimit";
  static constexpr const char* TestImplementationPolicy = "testimplementationpolicy";
  static constexpr const char* TestImplementations = "testimplementations";
  static constexpr const char* TimeoutValue = "abservicetimeoutvalue";
  // A deployment's own production host (text, with its "/v2"), replacing the built-in one.
  static constexpr const char* ApiBaseUrl = "abserviceapibaseurl";
};

// How "testimplementations" is stored in the context.
using ABTestImplementations = std::vector<std::shared_ptr<IABTest>>;

class ABTestServiceContextDef final : public Core::ISubContextDef {
 public:
  void Init() override {}
  bool Validate(std::string& notValidatedReason) override;
};

}  // namespace TovelGames::Framework::Services::ABTest
