#pragma once
// JSON conversions that log a failure and answer it with an empty result instead of an error.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Base/TypeName.h"
#include "Source/Framework/Core/Json/JsonConvert.h"

namespace TovelGames::Framework::Core::Json {

struct JsonExtensions {
  // The value parsed from `data`; none (logged at Error) when it does not parse into a T. The log
  // names the type, the input's length and its MD5, never the input, which may hold secrets.
  template <class T>
  static std::optional<T> Deserialize(std::string_view data) {
    JsonConversion<T> conversion = TryDeserialize<T>(data);
    if (conversion.error) LogDeserializeFailure(sys::TypeName<T>(), data, conversion.error);
    return std::move(conversion.value);
  }

  // The JSON text of `data`; none (logged at Error with the type's name) when it cannot be written.
  template <class T>
  static std::optional<std::string> Serialize(const T& data) {
    JsonConversion<std::string> conversion = TrySerialize(data);
    if (conversion.error) LogSerializeFailure(sys::TypeName<T>(), conversion.error);
    return std::move(conversion.value);
  }

 private:
  static void LogDeserializeFailure(const std::string& typeName, std::string_view data,
                                    const std::exception_ptr& error);
  static void LogSerializeFailure(const std::string& typeName, const std::exception_ptr& error);
};

}  // namespace TovelGames::Framework::Core::Json
