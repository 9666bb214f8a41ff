#pragma once
// A command's named parameters ("@name" → value), in the order they were added.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlValue.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

class SqlParameterCollection {
 public:
  using Entry = std::pair<std::string, SqlValue>;

  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Replaces the value of a parameter of that name, else adds one.
  void Set(std::string_view name, SqlValue value) {
    if (Entry* entry = Find(name)) {
      entry->second = std::move(value);
    } else {
      entries_.emplace_back(std::string(name), std::move(value));
    }
  }
  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  const Entry* Find(std::string_view name) const {
    for (const auto& entry : entries_) {
      if (entry.first == name) return &entry;
    }
    return nullptr;
  }
  Entry* Find(std::string_view name) { return const_cast<Entry*>(std::as_const(*this).Find(name)); }

  std::vector<Entry> entries_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
