#pragma once
// A text key of any enumeration, as a notice controller's caller chooses it: each kind of notice answers
// only the keys of its own enumeration.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace TovelGames::Framework::Services::Compliance {

class NoticeTextKey {
 public:
  template <class TKey>
    requires std::is_enum_v<TKey>
  static NoticeTextKey Of(TKey key) {
    return NoticeTextKey(typeid(TKey), static_cast<std::int64_t>(key));
  }

  // The key when it is of enumeration TKey; none otherwise.
  template <class TKey>
    requires std::is_enum_v<TKey>
  std::optional<TKey> As() const {
    if (type_ != std::type_index(typeid(TKey))) return std::nullopt;
    return static_cast<TKey>(value_);
  }

 private:
  NoticeTextKey(std::type_index type, std::int64_t value) : type_(type), value_(value) {}

  std::type_index type_;
  std::int64_t value_;
};

}  // namespace TovelGames::Framework::Services::Compliance
