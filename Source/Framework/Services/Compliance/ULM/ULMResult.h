#pragma once
// What every ULM answer the compliance code keeps carries: success, the error's numeric value and its
// information. Its text form is its JSON.

#include <memory>
#include <string>

#include "Source/Framework/Core/Infra/SerializableBaseObject.h"
#include "Source/Framework/Services/Compliance/ULM/ULMErrorInfo.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMResult : public Core::Infra::SerializableBaseObject {
 public:
  std::string ToString() const { return ToJson().value_or(""); }
  // Diagnostics: the JSON between two marker lines, at debug level.
  void Dump() const;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;

  bool IsSuccessful = false;
  // 0 for a success.
  int ErrorValue = 0;
  std::shared_ptr<ULMErrorInfo> ErrorInfo;
};

}  // namespace TovelGames::Framework::Services::Compliance
