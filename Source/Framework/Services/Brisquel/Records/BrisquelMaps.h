#pragma once
// The maps the moderation records carry, and their JSON objects. Entries keep their insertion order,
// which reaches the request bodies and the saved values.

#include <string>

#include <nlohmann/json.hpp>

#include "Base/OrderedMap.h"

namespace TovelGames::Framework::Services::Brisquel {

// Report categories: id → text.
using CategoryMap = sys::OrderedMap<std::string, std::string>;
// A caller's free-form payload: text → any JSON value.
using PayloadMap = sys::OrderedMap<std::string, nlohmann::ordered_json>;

template <class V>
nlohmann::ordered_json ToJsonObject(const sys::OrderedMap<std::string, V>& map) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

// nlohmann's type_error unless `json` is an object whose every value converts to V.
template <class V>
sys::OrderedMap<std::string, V> FromJsonObject(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw nlohmann::ordered_json::type_error::create(302, "the value is not an object", &json);
  sys::OrderedMap<std::string, V> map;
  for (const auto& [key, value] : json.items()) map.Set(key, value.template get<V>());
  return map;
}

}  // namespace TovelGames::Framework::Services::Brisquel
