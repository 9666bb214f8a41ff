#pragma once
// The arguments one key's text needs: the position of a name is the number of its placeholder.

#include <string>
#include <string_view>
#include <vector>

namespace TovelGames::Framework::Services::Compliance {

struct LocalizationKeyArgumentInfo {
  // The empty value: no entry.
  LocalizationKeyArgumentInfo() = default;
  // sys::ArgumentNullException for an empty key; sys::ArgumentException for an empty name list or an
  // empty name in it.
  LocalizationKeyArgumentInfo(std::string localizationKey, std::vector<std::string> requiredArgumentNames);

  std::string LocalizationKey;
  std::vector<std::string> RequiredArgumentNames;
  bool IsNotEmpty = false;
};

// The keys whose texts take arguments; every other key takes none.
struct LocalizationKeyConfig {
  // The first entry for the key (exact match); false with the empty value when there is none.
  static bool TryGetArgumentInfo(std::string_view key, LocalizationKeyArgumentInfo& info);
};

}  // namespace TovelGames::Framework::Services::Compliance
