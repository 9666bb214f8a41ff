#pragma once
// The constants of the glue between the framework and the parent company's SDK.

#include <string_view>

namespace TovelGames::Framework::Services::QdkImpl {

struct QdkServiceConsts {
  static constexpr std::string_view SdkVersion = "1.6.0";
  static constexpr std::string_view ServiceModuleName = "QDKSERVICE";
  static constexpr std::string_view LifecycleObjectName = "_QdkController";
  // Optional overrides (texts) in "ctx/pavix" of the service gateway's and the external API host's
  // base URLs, each ending with "/", for other deployments and tests.
  static constexpr std::string_view KeyServiceUrl = "QdkServiceUrl";
  static constexpr std::string_view KeyExternalServiceUrl = "QdkExternalServiceUrl";
};

}  // namespace TovelGames::Framework::Services::QdkImpl
