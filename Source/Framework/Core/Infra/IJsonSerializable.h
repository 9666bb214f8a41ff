#pragma once
// An object that writes itself as JSON text and fills itself from it.

#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::Infra {

template <class T>
class IJsonSerializable {
 public:
  virtual ~IJsonSerializable() = default;
  // None when the object cannot be written.
  virtual std::optional<std::string> ToJson() const = 0;
  virtual T& FromJson(std::string_view value) = 0;
};

}  // namespace TovelGames::Framework::Core::Infra
