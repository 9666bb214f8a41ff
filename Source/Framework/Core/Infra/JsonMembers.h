#pragma once
// The members of a JSON message object: each message class writes and reads its own, in declaration
// order, under their JSON names.

#include <string_view>

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Core::Infra {

class JsonMembers {
 public:
  virtual ~JsonMembers() = default;
  virtual void WriteJsonMembers(nlohmann::ordered_json& json) const = 0;
  virtual void ReadJsonMembers(const nlohmann::ordered_json& json) = 0;

 protected:
  // Parses `value` and reads the members from it; TVException 60400017 with the failure as its root.
  void FillFromJsonText(std::string_view value);
};

void to_json(nlohmann::ordered_json& json, const JsonMembers& object);

}  // namespace TovelGames::Framework::Core::Infra
