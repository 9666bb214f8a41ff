#pragma once
// Reading a message's members the way the back ends' JSON is read: a missing member or a null leaves
// the field as it was; a member of the wrong kind is an error (nlohmann's type_error).

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Core::Network {

// sys::FormatException unless the JSON is an object: a message is never read from an array or a scalar.
void RequireJsonObject(const nlohmann::ordered_json& json);

template <class T>
void ReadMemberIfPresent(const nlohmann::ordered_json& json, std::string_view name, T& field) {
  const auto found = json.find(name);
  if (found == json.end() || found->is_null()) return;
  found->get_to(field);
}

// A null member makes the field absent.
template <class T>
void ReadMemberIfPresent(const nlohmann::ordered_json& json, std::string_view name, std::optional<T>& field) {
  const auto found = json.find(name);
  if (found == json.end()) return;
  if (found->is_null()) {
    field.reset();
    return;
  }
  field = found->template get<T>();
}

// The member when the field holds a value, null when it is absent.
template <class T>
void WriteMember(nlohmann::ordered_json& json, std::string_view name, const std::optional<T>& field) {
  json[std::string(name)] = field ? nlohmann::ordered_json(*field) : nlohmann::ordered_json(nullptr);
}

}  // namespace TovelGames::Framework::Core::Network
