#pragma once
// A command's named parameters ("@name" → value), in the order they were added.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/OrderedMap.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlValue.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

class SqlParameterCollection {
 public:
  using Entry = std::pair<std::string, SqlValue>;

  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // The value of the parameter of that name, or none.
  const SqlValue* Find(std::string_view name) const { return entries_.Find(std::string(name)); }
  // Replaces the value of a parameter of that name, else adds one.
  void Set(std::string_view name, SqlValue value) { entries_.Set(std::string(name), std::move(value)); }
  void Clear() { entries_.Clear(); }
  std::size_t Count() const { return entries_.Size(); }
  const std::vector<Entry>& Entries() const { return entries_.Entries(); }

 private:
  // By name: a batch statement holds hundreds of them.
  sys::OrderedMap<std::string, SqlValue> entries_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
