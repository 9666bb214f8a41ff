#pragma once
// The ULM service as both adapters meet it: the gateway's path, the environment names, the settings
// that choose an adapter and sign the legacy call, the failure texts, and the two handlers every call
// ends in (exactly one of them, once, on the main thread).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/CRM/QalviULM/Adapters/ULMResponses.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

struct QalviULMAdapterConsts {
  // The caller's id, the answer, the raw answer text (none from the SDK adapter).
  using InternalULMGetAssignmentsSuccessHandler =
      std::function<void(const std::string& id, std::shared_ptr<Adapters::Response::ULMGetAssignmentsResponse> response,
                         const std::optional<std::string>& rawText)>;
  // The caller's id, the failure, the transport's error text (none from the SDK adapter).
  using InternalULMGetAssignmentsErrorHandler =
      std::function<void(const std::string& id, std::shared_ptr<Adapters::Response::ULMErrorResponse> response,
                         const std::optional<std::string>& errorText)>;

  // Every failure of a whole call that carries no code of the service's own.
  static constexpr std::int32_t GenericErrorCode = 10000;

  struct Api {
    // After the gateway's origin; the method name follows.
    static constexpr std::string_view ApiPath = "/optimize/v3/";
    static constexpr std::string_view AssignmentMethods = "assignments";
    static constexpr std::string_view EnvironmentProduction = "production";
    static constexpr std::string_view EnvironmentDevelopment = "development";
    static constexpr std::string_view EnvironmentStaging = "staging";
    static constexpr float HttpTimeout = 15.0F;
    // Filled with the qid, the app id and the expiry.
    static constexpr std::string_view HeaderData = "tovel|{0}|{1}|{2}";
  };

  struct Context {
    static constexpr std::string_view Name = "QalviULM";
    static constexpr std::string_view KeyUseQdkAdapter = "UseQdkAdapter";
  };

  struct RequestRejectReason {
    static constexpr std::string_view Unknown = "UNKNOWN";
    static constexpr std::string_view InvalidJson = "INVALID_JSON";
  };
};

struct QalviCRMConstants {
  struct Api {
    static constexpr std::string_view QalviClientId = "3";
  };

  // The deployment's values for the legacy call (texts): its signing key material, never logged, and
  // the gateway's origin ("https://" and the host).
  struct Context {
    static constexpr std::string_view Name = "ctx/qalviulmservice";
    static constexpr std::string_view KeySharedSecret = "shared_secret";
    static constexpr std::string_view KeySeed = "seed";
    static constexpr std::string_view KeyGatewayBaseUrl = "gatewayBaseUrl";
  };
};

struct QalviULMUtils {
  static std::string GetDefaultEnvironment() { return std::string(QalviULMAdapterConsts::Api::EnvironmentProduction); }
  // Only the production environment is served.
  static bool IsValidEnvironmentName(std::string_view name) {
    return name == QalviULMAdapterConsts::Api::EnvironmentProduction;
  }
  // The override when it is valid, else the default.
  static std::string ChooseEnvironment(const std::optional<std::string>& environmentOverride) {
    return environmentOverride && IsValidEnvironmentName(*environmentOverride) ? *environmentOverride
                                                                               : GetDefaultEnvironment();
  }
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
