#pragma once
// The social-network id: the network through which a player is known, as the integer the back-end
// services carry, paired with a readable name. Equality, order and hash use the integer only. A
// process-wide registry keeps the first name given for each integer.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Base/Object.h"

namespace Qalvi::Core::Util {

class Snid {
 public:
  static const Snid Facebook;
  static const Snid Twitter;
  static const Snid Qalvi;
  static const Snid Email;
  static const Snid GooglePlus;
  static const Snid GoogleGames;
  static const Snid Anonymous;
  static const Snid WindowsPhone;
  static const Snid AppleGameCenter;
  static const Snid Steam;
  static const Snid AmazonGameCircle;
  static const Snid EmailLogin;
  static const Snid QalviLogin;  // the same value as EmailLogin
  static const Snid QisGameAccount;
  static const Snid QalviTurkey;
  static const Snid TovelAccount;
  static const Snid QisUserAccount;
  static const Snid SignInWithApple;
  static const Snid Line;
  static const Snid SignInWithGoogle;

  // Keeps `name` on this value; registers it only for an integer not registered yet.
  Snid(std::int32_t value, std::string name);

  // The value under its registered name (which wins over `name`), registering `name` for a new integer.
  // An empty name is logged as a warning and replaced by "InvalidSnidName".
  static Snid GetOrCreateSnid(std::int32_t value, std::string name);

  bool Equals(const Snid& other) const { return value_ == other.value_; }
  bool Equals(const sys::Object& other) const {
    const Snid* snid = other.As<Snid>();
    return snid && Equals(*snid);
  }
  int CompareTo(const Snid& other) const { return value_ < other.value_ ? -1 : (value_ > other.value_ ? 1 : 0); }
  std::size_t GetHashCode() const { return std::hash<std::int32_t>{}(value_); }
  std::string ToString() const { return name_; }
  explicit operator std::int32_t() const { return value_; }

  friend bool operator==(const Snid& left, const Snid& right) { return left.Equals(right); }
  friend std::strong_ordering operator<=>(const Snid& left, const Snid& right) { return left.value_ <=> right.value_; }

 private:
  std::int32_t value_;
  std::string name_;
};

}  // namespace Qalvi::Core::Util

template <>
struct std::hash<Qalvi::Core::Util::Snid> {
  std::size_t operator()(const Qalvi::Core::Util::Snid& snid) const { return snid.GetHashCode(); }
};
