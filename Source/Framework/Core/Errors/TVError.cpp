#include "Source/Framework/Core/Errors/TVError.h"

#include <nlohmann/json.hpp>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core {

std::string TVError::ToString() const {
  nlohmann::ordered_json json;
  json["ErrorCode"] = ErrorCode;
  json["SubErrorCode"] = SubErrorCode;
  json["ErrorMessage"] = ErrorMessage;
  json["DetailMessage"] = DetailMessage ? nlohmann::ordered_json(*DetailMessage) : nlohmann::ordered_json(nullptr);
  json["RootException"] =
      RootException ? nlohmann::ordered_json(sys::ExceptionText(RootException)) : nlohmann::ordered_json(nullptr);
  // Messages may quote foreign text; invalid UTF-8 must not turn the text form into a failure.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace TovelGames::Framework::Core
