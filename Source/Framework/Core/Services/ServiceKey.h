#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

#include "Base/TypeName.h"

namespace TovelGames::Framework::Core {

// The type a service is registered under: its interface, or for a few services their class.
class ServiceKey {
 public:
  explicit ServiceKey(const std::type_info& type) : type_(&type) {}
  template <class T>
  static ServiceKey Of() {
    return ServiceKey(typeid(T));
  }

  const std::type_info& Type() const { return *type_; }
  std::string FullName() const { return sys::TypeName(*type_); }
  // The text form, as error and duplicate-key messages show it.
  std::string ToString() const { return FullName(); }

  bool operator==(const ServiceKey& other) const { return *type_ == *other.type_; }

 private:
  const std::type_info* type_;
};

}  // namespace TovelGames::Framework::Core

template <>
struct std::hash<TovelGames::Framework::Core::ServiceKey> {
  std::size_t operator()(const TovelGames::Framework::Core::ServiceKey& key) const noexcept {
    return key.Type().hash_code();
  }
};
