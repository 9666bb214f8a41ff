#pragma once
// The JSON object base of the back-end requests, responses and data objects.

#include "Source/Framework/Core/Infra/IJsonSerializable.h"
#include "Source/Framework/Core/Infra/JsonMembers.h"

namespace TovelGames::Framework::Core::Infra {

class SerializableBaseObject : public IJsonSerializable<SerializableBaseObject>, public JsonMembers {
 public:
  // Compact JSON text; none, logged at Error, when it cannot be written.
  std::optional<std::string> ToJson() const override;
  // TVException 60400017, the failure as its root, when the text does not fill this object.
  SerializableBaseObject& FromJson(std::string_view value) override;
  // False, logged at Error, where FromJson would fail.
  virtual bool PopulateFromJson(std::string_view json);

  // An object without members of its own writes "{}" and reads any object.
  void WriteJsonMembers(nlohmann::ordered_json&) const override {}
  void ReadJsonMembers(const nlohmann::ordered_json&) override {}
};

}  // namespace TovelGames::Framework::Core::Infra
