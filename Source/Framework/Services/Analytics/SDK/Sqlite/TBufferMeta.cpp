/*
 * Keeps small typed values in the meta table as JSON text and in a map of the values themselves.
 * The named setters and getters go through the templates to Write and Read, which run their SQL
 * through the storage object. Write updates the table and then the cache; Read tries the cache
 * first when asked, then the table, and parses the JSON as the type of the variant passed in. The
 * cache must be cleared when the database is replaced, or values of the old one would still be
 * answered.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferMeta.h"

#include <nlohmann/json.hpp>

#include "Base/Format.h"
#include "Base/Invariant.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteDataReader.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

namespace {

using Consts = TBufferStorageSqliteConsts;

// A bool needs its own branch to come out as the JSON word true or false; integers are written as
// bare digits.
std::string JsonOf(const TBufferMeta::Value& value) {
  return std::visit(
      [](auto v) -> std::string {
        if constexpr (std::is_same_v<decltype(v), bool>) {
          return v ? "true" : "false";
        } else {
          return sys::ToInvariantString(v);
        }
      },
      value);
}

// The JSON text as a value of the alternative `wanted` holds; throws for anything else.
TBufferMeta::Value Parse(const std::string& json, const TBufferMeta::Value& wanted) {
  // Malformed JSON throws here; Read catches this and the type errors below and reports the value
  // as not found.
  const nlohmann::json parsed = nlohmann::json::parse(json);
  return std::visit(
      [&](auto kind) -> TBufferMeta::Value {
        using T = decltype(kind);
        // Kinds are not converted: a stored 1 is refused for a bool, and a stored true for an
        // integer.
        if constexpr (std::is_same_v<T, bool>) {
          if (!parsed.is_boolean()) throw std::invalid_argument("not a boolean");
          return parsed.get<bool>();
        } else {
          if (!parsed.is_number_integer()) throw std::invalid_argument("not an integer");
          // The parser holds numbers without a minus sign as unsigned, so they are compared in
          // that type before narrowing. With a 32-bit value wanted, 3000000000 exceeds 2147483647
          // and throws; with a 64-bit one it passes.
          if (parsed.is_number_unsigned()) {
            const auto number = parsed.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw std::out_of_range("too large");
            return static_cast<T>(number);
          }
          // Numbers with a minus sign: -3000000000 lies below -2147483648 and throws when a 32-bit
          // value is wanted.
          const auto number = parsed.get<std::int64_t>();
          if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
            throw std::out_of_range("out of range");
          }
          return static_cast<T>(number);
        }
      },
      wanted);
}

std::string DecimalBytes(const std::string& bytes) {
  std::string text;
  // Reading as unsigned char keeps bytes above 127 positive in the log; the text true gives 116,
  // 114, 117, 101.
  for (const unsigned char byte : bytes) {
    if (!text.empty()) text += ", ";
    text += sys::ToInvariantString(static_cast<std::int32_t>(byte));
  }
  return text;
}

}  // namespace

TBufferMeta::TBufferMeta(TBufferStorageSqlite& bufferStorage)
    : _bufferStorage(bufferStorage), _logger(Core::Logging::Logger::Factory::Create<TBufferMeta>()) {}

bool TBufferMeta::Write(std::string_view name, const Value& data) {
  const std::string json = JsonOf(data);
  const int affected =
      _bufferStorage.QueryWrite(Consts::QueryInsertOrUpdateMeta_CName_CValue_CDatelineUtc,
                                [&](Data::SqlParameterCollection& p) {
                                  p.Set("@name", std::string(name));
                                  p.Set("@value", Data::SqlBlob(json.begin(), json.end()));
                                  p.Set("@dateline_utc", Core::Time::DateTimeUtils::GetCurrentEpochSeconds());
                                });
  if (affected < 1) {
    _logger.Error("Setting meta data '{0}' query seems failed. Affected rows={1}, Value={2}", std::string(name),
                  affected, json);
  }
  _cache.insert_or_assign(std::string(name), data);
  return affected >= 1;
}

bool TBufferMeta::Read(std::string_view name, Value& value, bool cached) {
  if (cached) {
    const auto found = _cache.find(name);
    // The type must match too: a value cached as a 32-bit integer does not serve a 64-bit read,
    // which goes to the table and then replaces the cached entry with its own type.
    if (found != _cache.end() && found->second.index() == value.index()) {
      value = found->second;
      return true;
    }
  }
  auto reader = _bufferStorage.QueryRead(Consts::QuerySelectMeta_CName,
                                         [&](Data::SqlParameterCollection& p) { p.Set("@name", std::string(name)); });
  if (!reader) return false;
  Data::SqlValue stored;
  try {
    // No row is the ordinary case of a value not stored yet, so it is not logged.
    if (!reader->Read()) return false;
    stored = reader->GetValue("value");
  } catch (const std::exception& e) {
    _logger.Error("Meta '{0}' is not returned a valid data: {1}", std::string(name), std::string(e.what()));
    return false;
  }
  reader->Close();
  const auto* blob = std::get_if<Data::SqlBlob>(&stored);
  const auto* text = std::get_if<std::string>(&stored);
  if (!blob && !text) {
    _logger.Error("Meta '{0}' is not returned a valid data: {1}", std::string(name), Data::ToText(stored));
    return false;
  }
  const std::string bytes = blob ? std::string(blob->begin(), blob->end()) : *text;
  try {
    value = Parse(bytes, value);
  } catch (const std::exception& e) {
    _logger.Error("An exception occurred while deserializing the data for Meta Key '" + std::string(name) +
                      "'. Value=" + DecimalBytes(bytes) + ": " + e.what(),
                  std::current_exception());
    return false;
  }
  _cache.insert_or_assign(std::string(name), value);
  return true;
}

bool TBufferMeta::SetRevision(std::int32_t revision) { return SetValue(Consts::MetaKeyIntRevision, revision); }

// A missing or unreadable revision gives 0, which UpgradeDatabase takes for a new install.
std::int32_t TBufferMeta::GetRevision() { return GetValue<std::int32_t>(Consts::MetaKeyIntRevision, 0); }

bool TBufferMeta::SetMigrationDatelineUtc(std::int64_t datelineUtc) {
  return SetValue(Consts::MetaKeyLongMigrationDatelineUtc, datelineUtc);
}

std::int64_t TBufferMeta::GetMigrationDatelineUtc() {
  return GetValue<std::int64_t>(Consts::MetaKeyLongMigrationDatelineUtc, 0);
}

bool TBufferMeta::SetMigratedEventCount(std::int32_t migratedEventCount) {
  return SetValue(Consts::MetaKeyIntMigratedEventCount, migratedEventCount);
}

std::int32_t TBufferMeta::GetMigratedEventCount() {
  return GetValue<std::int32_t>(Consts::MetaKeyIntMigratedEventCount, 0);
}

bool TBufferMeta::SetMigrationSuccess(bool value) { return SetValue(Consts::MetaKeyBoolMigrationSuccess, value); }

// Also false when the flag was not stored, so false alone does not tell a failed migration from
// none.
bool TBufferMeta::IsMigrationSuccess() { return GetValue<bool>(Consts::MetaKeyBoolMigrationSuccess, false); }

}  // namespace TovelGames::Framework::Services::Analytics::SDK
