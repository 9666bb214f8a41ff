#pragma once
// Why an experiment service call or one of its assignments failed, in the form the compliance code
// keeps and caches.

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "Sdk/Core/Results/ErrorInfo.h"
#include "Source/Framework/Core/Infra/SerializableBaseObject.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMErrorInfo final : public Core::Infra::SerializableBaseObject {
 public:
  // Stored for an untyped error whose value is no integer.
  static constexpr int NonIntegerError = -9999;

  // From the service's typed error kinds (assignment errors, service errors); none for none.
  template <class E>
    requires std::is_enum_v<E>
  static std::shared_ptr<ULMErrorInfo> FromQdkULMErrorInfo(
      const std::shared_ptr<const Qalvi::Core::Util::ErrorInfo<E>>& errorInfo) {
    if (!errorInfo) return nullptr;
    return From(*errorInfo, static_cast<int>(errorInfo->Error()));
  }
  // From an untyped error; its value is read as an integer.
  static std::shared_ptr<ULMErrorInfo> FromQdkULMErrorInfo(
      const std::shared_ptr<const Qalvi::Core::Util::ErrorInfo<>>& errorInfo);

  // Its JSON.
  std::string ToString() const;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;

  int Error = 0;
  std::string Message;
  std::shared_ptr<ULMErrorInfo> InnerError;
  std::exception_ptr Exception;

 private:
  static std::shared_ptr<ULMErrorInfo> From(const Qalvi::Core::Util::ErrorInfo<>& errorInfo, int error);
};

void to_json(nlohmann::ordered_json& json, const std::shared_ptr<ULMErrorInfo>& errorInfo);
void from_json(const nlohmann::ordered_json& json, std::shared_ptr<ULMErrorInfo>& errorInfo);

}  // namespace TovelGames::Framework::Services::Compliance
