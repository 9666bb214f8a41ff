/*
 * Gathers the status texts, handler types and error codes that the signed REST classes share,
 * using a struct as their scope.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::Network {

// A declaration is enough, as the handler types only name a shared_ptr to it; code that uses the
// error's members needs the full class.
class RestErrorResponse;

struct RestConsts {
  static constexpr std::string_view StatusKey = "status";
  // Also the status the adapter fills in when an accepted answer has none.
  static constexpr std::string_view StatusOk = "ok";
  static constexpr std::string_view StatusError = "error";

  // A handler may be an empty function: the adapter tests it before calling.
  template <class TResponse>
  using InternalSuccessHandler = std::function<void(std::shared_ptr<TResponse> response)>;
  using InternalErrorHandler = std::function<void(std::shared_ptr<RestErrorResponse> error)>;
  // The same with the answer's raw text.
  template <class TResponse>
  using InternalApiSuccessHandler = std::function<void(std::shared_ptr<TResponse> response, const std::string& raw)>;
  using InternalApiErrorHandler = std::function<void(std::shared_ptr<RestErrorResponse> error, const std::string& raw)>;

  // The back ends' own error codes.
  struct RemoteCoreErrorCodes {
    // The codes run from 10000 to 10008 without gaps and have the same type as
    // RestBaseResponse::responseCode.
    static constexpr std::int32_t Unknown = 10000;
    static constexpr std::int32_t NotFound = 10001;
    static constexpr std::int32_t UnderMaintenance = 10002;
    static constexpr std::int32_t CouldNotCreateResponse = 10003;
    static constexpr std::int32_t CouldNotCreateJsonResponse = 10004;
    static constexpr std::int32_t CouldNotReadBody = 10005;
    static constexpr std::int32_t InvalidRequest = 10006;
    static constexpr std::int32_t InvalidData = 10007;
    static constexpr std::int32_t DuplicateData = 10008;
  };
};

}  // namespace TovelGames::Framework::Core::Network
