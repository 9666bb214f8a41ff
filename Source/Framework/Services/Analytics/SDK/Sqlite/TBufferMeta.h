#pragma once
// Small typed values about the buffer database (its schema revision, the outcome of the legacy
// migration) in its "meta" table as JSON text, with an in-memory cache. Reads never throw: a missing
// or unreadable value gives the default. The storage's worker thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class TBufferStorageSqlite;

class TBufferMeta {
 public:
  using Value = std::variant<bool, std::int32_t, std::int64_t>;

  explicit TBufferMeta(TBufferStorageSqlite& bufferStorage);

  // Whether a row was written; the cache takes the value either way.
  template <class T>
  bool SetValue(std::string_view name, T data) {
    return Write(name, Value(data));
  }
  template <class T>
  bool TryGetValue(std::string_view name, T& value, bool cached) {
    Value read = T{};
    const bool found = Read(name, read, cached);
    value = found ? std::get<T>(read) : T{};
    return found;
  }
  template <class T>
  T GetValue(std::string_view name, T defaultValue) {
    T value{};
    return TryGetValue(name, value, true) ? value : defaultValue;
  }

  // Forgets what was read or written, for a database made anew.
  void ClearCache() { _cache.clear(); }

  bool SetRevision(std::int32_t revision);
  std::int32_t GetRevision();
  bool SetMigrationDatelineUtc(std::int64_t datelineUtc);
  std::int64_t GetMigrationDatelineUtc();
  bool SetMigratedEventCount(std::int32_t migratedEventCount);
  std::int32_t GetMigratedEventCount();
  bool SetMigrationSuccess(bool value);
  bool IsMigrationSuccess();

 private:
  bool Write(std::string_view name, const Value& data);
  // `value` holds the wanted type on entry and the value read on success.
  bool Read(std::string_view name, Value& value, bool cached);

  TBufferStorageSqlite& _bufferStorage;
  std::map<std::string, Value, std::less<>> _cache;
  Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
