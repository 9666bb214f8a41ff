#pragma once
// The persistence adapter over the engine's preferences store. Natively ints, floats and texts are
// the store's own, bools the integers 1 and 0 and longs texts in the TypedValueText form; in text-only
// mode every value is kept as text. A key's kind is fixed by its first use in the run: using it with
// another kind logs an Error, drops the write and answers the read's default.
// Needs a running engine; main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Persistence/Adapters/ValueKind.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapter.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {

class ValstashAdapter final : public IDataStoreAdapter {
 public:
  // Keys of an older bookkeeping, deleted from the store at construction.
  static constexpr std::array<std::string_view, 5> ClearKeysFromDatabase = {
      "database_float_Keys", "database_int_Keys", "database_string_Keys", "database_bool_Keys", "database_long_Keys"};

  explicit ValstashAdapter(bool onlyUseStrings);

  void SetFloat(std::string_view key, float valueToSet, bool flush) override;
  void SetLong(std::string_view key, std::int64_t valueToSet, bool flush) override;
  void SetInt(std::string_view key, std::int32_t valueToSet, bool flush) override;
  // None deletes the key.
  void SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool flush) override;
  void SetBool(std::string_view key, bool valueToSet, bool flush) override;
  // The key keeps its kind for the rest of the run.
  void Remove(std::string_view key) override;
  // Wipes the whole store, keys written by others included, and forgets every kind.
  void DeleteAll() override;
  void PersistData() override;

  bool HasKey(std::string_view key) override;
  float GetFloat(std::string_view key, float def) override;
  // `def` also for a text that is not a long in the stored form (logged at Error).
  std::int64_t GetLong(std::string_view key, std::int64_t def) override;
  std::int32_t GetInt(std::string_view key, std::int32_t def) override;
  std::optional<std::string> GetString(std::string_view key, const std::optional<std::string>& def) override;
  // Text-only mode reads "True"/"False" as well as integer texts (1 is true).
  bool GetBool(std::string_view key, bool def) override;

 private:
  // The kind a value of `kind` is kept as in this mode.
  ValueKind StoredKind(ValueKind kind) const { return onlyUseStrings_ ? ValueKind::String : kind; }
  // Registers a key's first kind; false, with the kind-clash Error, for a key registered with another.
  bool EnsureKeyIs(std::string_view key, ValueKind kind);
  void SaveIf(bool flush);

  Core::Logging::Logger& logger_;
  std::map<std::string, ValueKind, std::less<>> typeLookupTable_;
  bool onlyUseStrings_;
};

}  // namespace TovelGames::Framework::Services::Persistence::Adapters
