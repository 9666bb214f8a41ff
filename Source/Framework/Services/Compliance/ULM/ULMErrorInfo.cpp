#include "Source/Framework/Services/Compliance/ULM/ULMErrorInfo.h"

#include <cstdint>
#include <limits>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

int IntegerOf(const sys::Object& error) {
  if (const auto* value = error.As<std::int32_t>()) return *value;
  if (const auto* value = error.As<std::int64_t>();
      value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max()) {
    return static_cast<int>(*value);
  }
  return ULMErrorInfo::NonIntegerError;
}

// A cached exception keeps its message only; it comes back as a plain exception.
nlohmann::ordered_json ExceptionJson(const std::exception_ptr& exception) {
  if (!exception) return nullptr;
  return {{"Message", sys::ExceptionMessage(exception)}};
}

std::exception_ptr ExceptionFrom(const nlohmann::ordered_json& json) {
  if (json.is_null()) return nullptr;
  const auto message = json.find("Message");
  return std::make_exception_ptr(
      sys::Exception(message != json.end() && message->is_string() ? message->get<std::string>() : std::string()));
}

}  // namespace

std::shared_ptr<ULMErrorInfo> ULMErrorInfo::FromQdkULMErrorInfo(
    const std::shared_ptr<const Qalvi::Core::Util::ErrorInfo<>>& errorInfo) {
  if (!errorInfo) return nullptr;
  return From(*errorInfo, IntegerOf(errorInfo->Error()));
}

std::shared_ptr<ULMErrorInfo> ULMErrorInfo::From(const Qalvi::Core::Util::ErrorInfo<>& errorInfo, int error) {
  auto converted = std::make_shared<ULMErrorInfo>();
  converted->Error = error;
  converted->Message = errorInfo.Message();
  converted->InnerError = FromQdkULMErrorInfo(errorInfo.InnerError());
  converted->Exception = errorInfo.Exception();
  return converted;
}

std::string ULMErrorInfo::ToString() const { return ToJson().value_or(""); }

void ULMErrorInfo::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["Error"] = Error;
  json["Message"] = Message;
  json["InnerError"] = InnerError;
  json["Exception"] = ExceptionJson(Exception);
}

void ULMErrorInfo::ReadJsonMembers(const nlohmann::ordered_json& json) {
  Error = json.value("Error", 0);
  const auto message = json.find("Message");
  Message = message == json.end() || message->is_null() ? std::string() : message->get<std::string>();
  InnerError = json.contains("InnerError") ? json["InnerError"].get<std::shared_ptr<ULMErrorInfo>>() : nullptr;
  Exception = json.contains("Exception") ? ExceptionFrom(json["Exception"]) : nullptr;
}

void to_json(nlohmann::ordered_json& json, const std::shared_ptr<ULMErrorInfo>& errorInfo) {
  if (!errorInfo) {
    json = nullptr;
    return;
  }
  json = nlohmann::ordered_json::object();
  errorInfo->WriteJsonMembers(json);
}

void from_json(const nlohmann::ordered_json& json, std::shared_ptr<ULMErrorInfo>& errorInfo) {
  if (json.is_null()) {
    errorInfo = nullptr;
    return;
  }
  if (!json.is_object()) throw sys::FormatException("An error information must be a JSON object.");
  errorInfo = std::make_shared<ULMErrorInfo>();
  errorInfo->ReadJsonMembers(json);
}

}  // namespace TovelGames::Framework::Services::Compliance
