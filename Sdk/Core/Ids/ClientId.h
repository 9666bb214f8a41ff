#pragma once
// The kind of client that makes a request, as the integer the back-end services carry, paired with a
// readable name. Equality, order and hash use the integer only.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Base/Object.h"

namespace Qalvi::Core::Util {

class ClientId {
 public:
  static const ClientId Unknown;
  static const ClientId Web;
  static const ClientId iPhone;
  static const ClientId iPad;
  static const ClientId AndroidPhone;
  static const ClientId AndroidTablet;
  static const ClientId Kindle;
  static const ClientId PC;
  static const ClientId MAC;
  static const ClientId ArmMAC;
  static const ClientId WebGLFacebook;
  static const ClientId DotNetCore;

  // An empty name (a logged precondition failure) becomes "Unknown (" + value + ")".
  ClientId(std::int32_t value, std::string name);

  bool Equals(const ClientId& other) const { return value_ == other.value_; }
  bool Equals(const sys::Object& other) const {
    const ClientId* id = other.As<ClientId>();
    return id && Equals(*id);
  }
  int CompareTo(const ClientId& other) const { return value_ < other.value_ ? -1 : (value_ > other.value_ ? 1 : 0); }
  std::size_t GetHashCode() const { return std::hash<std::int32_t>{}(value_); }
  std::string ToString() const { return name_; }
  operator std::int32_t() const { return value_; }

  friend bool operator==(const ClientId& left, const ClientId& right) { return left.Equals(right); }
  friend std::strong_ordering operator<=>(const ClientId& left, const ClientId& right) {
    return left.value_ <=> right.value_;
  }

 private:
  std::int32_t value_;
  std::string name_;
};

}  // namespace Qalvi::Core::Util

template <>
struct std::hash<Qalvi::Core::Util::ClientId> {
  std::size_t operator()(const Qalvi::Core::Util::ClientId& id) const { return id.GetHashCode(); }
};
