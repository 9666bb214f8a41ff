/*
 * Holds the enums and fixed strings that the attribution code shares. Several of them end up in
 * saved data or are looked up in the context, so they act as a format and not just as names.
 */
#pragma once
// The install-attribution service's names, versions and settings keys.

#include <cstdint>
#include <string_view>

namespace TovelGames::Framework::Services::Analytics::Attribution {

// Who manages the SKAdNetwork conversion values.
enum class IOS14SKANManagedByProvider : std::int32_t { TV_CUSTOM = 1, ADJUST = 2 };
// Version1: the install predates the attribution system.
enum class TRVNAttributionSystemVersion : std::int32_t { Version1 = 1, Version2 = 2 };
// Saved as a number under "status" in the provider record, so renumbering would change the meaning
// of data already stored.
enum class TRVNAttributionStatus : std::int32_t { NotAttributed = 0, Attributed = 1 };

struct TRVNAttributionServiceConsts {
  // With a different key, existing installs would look as if they had no record and would get the
  // default time and Version1.
  static constexpr std::string_view PersistencyAppAttributionData = "trvn-attribution-app-data";
  // 1 January 2016 00:00:00 UTC.
  static constexpr std::int64_t DefaultAttributionTimestamp = 1451606400;
  static constexpr std::int32_t CurrentAttributionSystemVersion = 2;
  static constexpr std::string_view SdkVersion = "4.4.1";
  struct Context {
    static constexpr std::string_view Name = "ctx/core-attribution";
    static constexpr std::string_view KeySKANAttributionWindowTimeLimit = "skan-attr-window-time-limit";
    static constexpr std::string_view KeySKANCustomEventMap = "skan-custom-event-map";
    static constexpr std::string_view IOS14SKANManagedBy = "core-attribution/ios14skanmanagedby";
  };
  // The placeholder takes the exception text.
  static constexpr std::string_view PersistFailed = "Cannot persist app attribution data to disk, exception: {0}";
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
