#pragma once
// The base of the older signed REST messages.

#include "Source/Framework/Core/Infra/IJsonSerializable.h"
#include "Source/Framework/Core/Infra/IValidatable.h"
#include "Source/Framework/Core/Infra/JsonMembers.h"

namespace TovelGames::Framework::Core::Infra {

class TVObj : public IJsonSerializable<TVObj>, public IValidatable, public JsonMembers {
 public:
  // None, logged at Error, when it cannot be written.
  std::optional<std::string> ToJson() const override;
  // TVException 60400017, the failure as its root, when the text does not fill this object.
  TVObj& FromJson(std::string_view value) override;
};

}  // namespace TovelGames::Framework::Core::Infra
