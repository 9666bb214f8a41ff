#pragma once
// The game's JSON entry points, with the default settings of the framework's conversions. A map with
// integer keys is written as an object whose member names are the keys' decimal text, as the saved
// data has it, not as nlohmann's array of pairs.

#include <charconv>
#include <concepts>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "Base/Exception.h"
#include "Source/Framework/Core/Json/JsonConvert.h"

namespace Plovix::Shell {

class Json {
 public:
  Json() = delete;

  // Throws what the conversion threw.
  template <class T>
  static std::string Serialize(const T& value) {
    auto conversion = TovelGames::Framework::Core::Json::TrySerialize(ToJsonValue(value));
    if (conversion.error) std::rethrow_exception(conversion.error);
    return *conversion.value;
  }

  // Throws sys::FormatException for text that is not JSON or an integer key that is not a number, and
  // nlohmann's type error for JSON of another shape.
  template <class T>
  static T Deserialize(std::string_view json) {
    auto conversion = TovelGames::Framework::Core::Json::TryDeserialize<nlohmann::ordered_json>(json);
    if (conversion.error) std::rethrow_exception(TovelGames::Framework::Core::Json::WithoutInputText(conversion.error));
    return FromJsonValue<T>(*conversion.value);
  }

 private:
  template <class T>
  struct IntegerKeyedMap : std::false_type {};
  template <std::integral K, class V, class C, class A>
  struct IntegerKeyedMap<std::map<K, V, C, A>> : std::true_type {};

  template <class T>
  static nlohmann::ordered_json ToJsonValue(const T& value) {
    if constexpr (IntegerKeyedMap<std::remove_cv_t<T>>::value) {
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      for (const auto& [key, item] : value) object[std::to_string(key)] = item;
      return object;
    } else {
      return nlohmann::ordered_json(value);
    }
  }

  template <class T>
  static T FromJsonValue(const nlohmann::ordered_json& json) {
    if constexpr (IntegerKeyedMap<std::remove_cv_t<T>>::value) {
      std::remove_cv_t<T> result;
      for (const auto& [name, item] : json.items()) {
        typename T::key_type key{};
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        if (error != std::errc() || end != name.data() + name.size()) {
          throw sys::FormatException("Not an integer key: \"" + name + "\"");
        }
        result.insert_or_assign(key, item.template get<typename T::mapped_type>());
      }
      return result;
    } else {
      return json.template get<T>();
    }
  }
};

}  // namespace Plovix::Shell
