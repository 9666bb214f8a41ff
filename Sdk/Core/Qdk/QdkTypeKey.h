#pragma once
// A service or module type as the container knows it: its identity and its full name. The default key
// is the null key, refused wherever a type is expected.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "Base/TypeName.h"

namespace Qalvi::Core::Util {

// The last dotted piece of a full name, ignoring dots inside template arguments.
std::string QdkShortName(std::string_view fullName);

class QdkTypeKey {
 public:
  QdkTypeKey() = default;

  // Made once per type: Get on a built container is called every frame.
  template <class T>
  static const QdkTypeKey& Of() {
    static const QdkTypeKey key(typeid(T), sys::TypeName<T>());
    return key;
  }

  bool IsNull() const { return !index_.has_value(); }
  const std::string& FullName() const { return fullName_; }
  std::string ShortName() const { return QdkShortName(fullName_); }

  friend bool operator==(const QdkTypeKey& a, const QdkTypeKey& b) { return a.index_ == b.index_; }
  std::size_t Hash() const { return index_ ? std::hash<std::type_index>()(*index_) : 0; }

 private:
  QdkTypeKey(const std::type_info& type, std::string fullName) : index_(type), fullName_(std::move(fullName)) {}

  std::optional<std::type_index> index_;
  std::string fullName_;
};

}  // namespace Qalvi::Core::Util

template <>
struct std::hash<Qalvi::Core::Util::QdkTypeKey> {
  std::size_t operator()(const Qalvi::Core::Util::QdkTypeKey& key) const { return key.Hash(); }
};
