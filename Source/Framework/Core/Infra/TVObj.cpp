/*
 * Serializes through JsonExtensions, which logs a failure and gives none; FromJson lets a failure
 * through to its caller.
 */
#include "Source/Framework/Core/Infra/TVObj.h"

#include "Source/Framework/Core/Json/JsonExtensions.h"

namespace TovelGames::Framework::Core::Infra {

std::optional<std::string> TVObj::ToJson() const {
  // The type argument is fixed, so a failure is logged under TVObj whatever the derived class.
  return Json::JsonExtensions::Serialize<TVObj>(*this);
}

TVObj& TVObj::FromJson(std::string_view value) {
  FillFromJsonText(value);
  return *this;
}

}  // namespace TovelGames::Framework::Core::Infra
