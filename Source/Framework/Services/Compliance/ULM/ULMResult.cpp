/*
 * Writes and reads the members under matching JSON keys, and logs the resulting JSON on request.
 */
#include "Source/Framework/Services/Compliance/ULM/ULMResult.h"

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance {

void ULMResult::Dump() const {
  // typeid(*this) yields the derived type, so the logger is made for the concrete answer class.
  const auto& logger = Core::Logging::Logger::Factory::Create(typeid(*this));
  logger.Debug("======= ULM Data Dump Begin ======");
  logger.Debug(ToString());
  logger.Debug("======= ULM Data Dump End ========");
}

void ULMResult::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["IsSuccessful"] = IsSuccessful;
  json["ErrorValue"] = ErrorValue;
  json["ErrorInfo"] = ErrorInfo;
}

void ULMResult::ReadJsonMembers(const nlohmann::ordered_json& json) {
  // Missing keys read as a failure without details: {} gives false, 0 and no ErrorInfo.
  IsSuccessful = json.value("IsSuccessful", false);
  ErrorValue = json.value("ErrorValue", 0);
  ErrorInfo = json.contains("ErrorInfo") ? json["ErrorInfo"].get<std::shared_ptr<ULMErrorInfo>>() : nullptr;
}

}  // namespace TovelGames::Framework::Services::Compliance
