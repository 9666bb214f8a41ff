/*
 * Keeps the latest answer for each response type until Clear, with no lock of its own.
 */
#pragma once
// The pipeline's in-memory answers, one per response class; an entry never expires.

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "Source/Framework/Core/Network/Http/ResponseData.h"

namespace TovelGames::Framework::Core::Network {

class URResponseCache {
 public:
  // Returns a copy, so the caller's answer outlives a later Store or Clear.
  std::optional<ResponseData> Find(std::type_index responseType) const {
    const auto found = entries_.find(responseType);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
  }
  // Replaces an earlier answer of the same type; the URL is no part of the key.
  void Store(std::type_index responseType, const ResponseData& answer) { entries_.insert_or_assign(responseType, answer); }
  void Clear() { entries_.clear(); }

 private:
  std::unordered_map<std::type_index, ResponseData> entries_;
};

}  // namespace TovelGames::Framework::Core::Network
