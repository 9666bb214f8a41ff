/*
 * Builds ready-made configurations and renders a configuration as text for logs. The test
 * configuration reads credentials from a function-local static, so they must be set before it is
 * built; they are written into JSON text there, and a later set does not reach a configuration
 * that already exists.
 */
#include "Sdk/Ads/Engine/InitializationConfiguration.h"

#include <utility>

#include "Base/LogRedaction.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

namespace {

using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;

InitializationConfiguration::TestMediatorCredentials& TestCredentials() {
  static InitializationConfiguration::TestMediatorCredentials credentials;
  return credentials;
}

// Makes a new map on each call, so nested calls build a tree that no two configurations share.
LooseMapPtr MapOf(std::initializer_list<std::pair<std::string, sys::Object>> members) {
  auto map = std::make_shared<LooseMap>();
  for (const auto& [key, value] : members) map->Set(key, value);
  return map;
}

std::string Json(const LooseMapPtr& map) { return Core::JsonUtil::PlainJson::Serialize(sys::Object(map), false); }

}  // namespace

void InitializationConfiguration::SetTestMediatorCredentials(TestMediatorCredentials credentials) {
  TestCredentials() = std::move(credentials);
}

std::shared_ptr<InitializationConfiguration> InitializationConfiguration::GetEmptyNativeConfiguration() {
  return std::make_shared<InitializationConfiguration>(std::string(PlaceholderNativeName), Implementation::Native,
                                                       std::make_shared<LooseMap>());
}

std::shared_ptr<InitializationConfiguration> InitializationConfiguration::GetTestStavoQadeConfiguration() {
  const TestMediatorCredentials& credentials = TestCredentials();
  // "gam" and "mopub" are JSON texts, not objects.
  const std::string context = Json(MapOf({
      {"helium", MapOf({{"app_id", credentials.appId}, {"app_signature", credentials.appSignature}})},
      {"gam", std::string("{}")},
      {"mopub", std::string("{}")},
  }));
  // The text has the shape {"helium":{"fyber":{"enabled":false}}}. It goes into the outer map as a
  // string, like the context, so a reader must parse it a second time.
  const std::string networkInit = Json(MapOf({{"helium", MapOf({{"fyber", MapOf({{"enabled", false}})}})}}));
  return std::make_shared<InitializationConfiguration>(
      std::string(PlaceholderTestName), Implementation::StavoQade,
      MapOf({
          {"qade_mediator", MapOf({{"variant", std::string("helium_android_testing")},
                                   {"context", context},
                                   {"mediator", std::string("helium")},
                                   {"enabled", true}})},
          {"qade_network_init",
           MapOf({{"variant", std::string("test_helium_fyber_off")}, {"json", networkInit}, {"enabled", true}})},
      }));
}

std::string InitializationConfiguration::ToString() const {
  // The whole map becomes one text before redaction, so nested maps and the JSON strings inside
  // them pass through it too.
  const std::string values = Core::JsonUtil::PlainJson::Serialize(sys::Object(configurations_), false);
  return "name = " + name_ + " type = " + NameOf(type_) + " Configurations = " + sys::LogRedaction::RedactText(values);
}

std::string NameOf(InitializationConfiguration::Implementation implementation) {
  switch (implementation) {
    case InitializationConfiguration::Implementation::Native:
      return "Native";
    case InitializationConfiguration::Implementation::StavoQade:
      return "StavoQade";
  }
  // Reached only by a value outside the two members, such as one made by a cast: 7 gives "7".
  // Without a default label, compilers can warn when a new member has no case.
  return std::to_string(static_cast<std::int32_t>(implementation));
}

}  // namespace Qalvi::QADE
