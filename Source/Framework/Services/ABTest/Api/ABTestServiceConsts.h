/*
 * Holds the fixed texts and numbers shared by the AB-test requests, adapters and settings. The
 * path templates are filled in by the path helpers, while the address map and the default time-out
 * feed the REST adapter. Everything is a compile-time constant except the address map, which is
 * built on demand.
 */
#pragma once
// The AB-test back-end's protocol: paths, vocabulary and the client's own error codes.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Infra/Environment.h"

namespace TovelGames::Framework::Services::ABTest {

struct ABTestServiceConsts {
  static constexpr std::string_view ServiceModuleName = "AB-API";
  static constexpr std::string_view SdkVersion = "4.4.0";

  struct Api {
    // Starts with a slash, as the other endpoints do, because the base addresses end without one.
    static constexpr std::string_view RegisterEndpoint = "/register";
    // {0} takes the already percent-encoded test key: "a b" gives "/test/a%20b/notify-status".
    static constexpr std::string_view NotifyStatusEndpoint = "/test/{0}/notify-status";
    static constexpr std::string_view GetTestEndpoint = "/test/{0}";
    // In seconds; used when the context supplies no time-out of its own.
    static constexpr float HttpTimeout = 15.0F;
    static constexpr std::string_view PayloadKeyResponseStatus = "status";
    static constexpr std::string_view PayloadKeyResponseStatusSuccess = "ok";
    static constexpr std::string_view PayloadKeyResponseStatusError = "error";
    static constexpr std::string_view ProductionUrl = "https://abtest.tovelgames.com/v2";
    static constexpr std::string_view SandboxUrl = "https://abtest-sandbox.tovelgames.com/v2";

    // Builds a new map on each call, so a caller may change its copy without affecting others; the
    // REST adapter does so to replace the production entry. Development, Test and Staging share
    // the sandbox.
    static std::map<Core::Infra::Environment, std::string> UrlMappings() {
      return {{Core::Infra::Environment::Development, std::string(SandboxUrl)},
              {Core::Infra::Environment::Test, std::string(SandboxUrl)},
              {Core::Infra::Environment::Staging, std::string(SandboxUrl)},
              {Core::Infra::Environment::Production, std::string(ProductionUrl)}};
    }
  };

  struct TestStatus {
    static constexpr std::string_view Draft = "DRAFT";
    static constexpr std::string_view Published = "PUBLISHED";
    static constexpr std::string_view Stopped = "STOPPED";
    static constexpr std::string_view Completed = "COMPLETED";
    static constexpr std::string_view LimitReached = "LIMIT_REACHED";
    static constexpr std::string_view Expired = "EXPIRED";
    static constexpr std::string_view Aborted = "ABORTED";
    static constexpr std::string_view UsersReleased = "USERS_RELEASED";
  };

  struct UserType {
    static constexpr std::string_view NewUser = "NEW_USER";
    static constexpr std::string_view ExistingUser = "EXISTING_USER";
  };

  // The notify request carries its status as plain text and does not check it against these
  // values, so the caller has to pass one of them.
  struct TestInstanceStatus {
    static constexpr std::string_view Assigned = "ASSIGNED";
    static constexpr std::string_view Accepted = "ACCEPTED";
    static constexpr std::string_view Rejected = "REJECTED";
  };

  struct TestRejectReason {
    static constexpr std::string_view Unknown = "UNKNOWN";
    static constexpr std::string_view Timeout = "TIMEOUT";
    static constexpr std::string_view AlreadyInTest = "ALREADY_IN_TEST";
    static constexpr std::string_view HttpError = "HTTP_ERROR";
    static constexpr std::string_view InvalidJson = "INVALID_JSON";
    static constexpr std::string_view InvalidVariant = "INVALID_VARIANT";
    static constexpr std::string_view NoClientTestInstanceImpl = "NO_CLIENT_TEST_INSTANCE_IMPL";
    // The one reason without a counterpart in ClientErrorCodes.
    static constexpr std::string_view ClientForcedToReject = "CLIENT_FORCED_TO_REJECT";
  };

  // Numbers the reject reasons of the same names in the same order, counting from 900:
  // InvalidVariant is five places after Unknown, hence 905. The values lie above the HTTP status
  // range of 100 to 599, so the two cannot be confused.
  struct ClientErrorCodes {
    static constexpr std::int32_t Unknown = 900;
    static constexpr std::int32_t Timeout = 901;
    static constexpr std::int32_t AlreadyInTest = 902;
    static constexpr std::int32_t HttpError = 903;
    static constexpr std::int32_t InvalidJson = 904;
    static constexpr std::int32_t InvalidVariant = 905;
    static constexpr std::int32_t NoClientTestInstanceImpl = 906;
  };
};

}  // namespace TovelGames::Framework::Services::ABTest
