/*
 * Passes typed reads and writes to the engine's preferences store after checking each key against
 * the kind it was first used with. Setters register or check the kind, write in the native or text
 * form, then save on request; getters make the same check and fall back to the caller's default.
 * Longs travel through the string methods, so they share the String kind and its checks. The kind
 * table lives in memory only and starts empty with each adapter.
 */
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Engine/Host/Valstash.h"
#include "Source/Framework/Services/Persistence/Adapters/TypedValueText.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {
namespace {

using stavo::Valstash;

// Both forms a text-only store may hold: the boolean's text, or an integer where 1 is true.
std::optional<bool> ParseBoolText(std::string_view text) {
  // "True" is settled by the first parser and "1" by the second. An integer other than 1, such as
  // "7", is false and not unreadable, so the caller's default is not used for it.
  if (const auto boolean = sys::ParseBoolean(text)) return boolean;
  if (const auto number = sys::ParseInt32(text)) return *number == 1;
  return std::nullopt;
}

// A text-only value that does not parse reads as absent.
template <class T, class Parse>
T ParseStoredText(std::string_view key, T def, Parse parse) {
  // None as the fallback keeps a missing text apart from an empty one, which still goes to the
  // parser.
  const auto text = Valstash::GetString(key, std::nullopt);
  if (!text) return def;
  return parse(*text).value_or(def);
}

}  // namespace

ValstashAdapter::ValstashAdapter(bool onlyUseStrings)
    : logger_(Core::Logging::Logger::Factory::Create<ValstashAdapter>()), onlyUseStrings_(onlyUseStrings) {
  // Only keys that are present are deleted and logged, so a store without them is left untouched.
  // No save follows here.
  for (const std::string_view key : ClearKeysFromDatabase) {
    if (!Valstash::HasKey(key)) continue;
    Valstash::DeleteKey(key);
    logger_.Debug("Key '" + std::string(key) + "' has been deleted from Valstash.");
  }
}

void ValstashAdapter::SetFloat(std::string_view key, float valueToSet, bool flush) {
  // A refused write returns before the store is touched and before any save, even when flush is
  // true. In text-only mode the kind is String for every setter, so there a float may replace an
  // int under the same key.
  if (!EnsureKeyIs(key, StoredKind(ValueKind::Float))) return;
  if (onlyUseStrings_) {
    Valstash::SetString(key, sys::ToInvariantString(valueToSet));
  } else {
    Valstash::SetFloat(key, valueToSet);
  }
  SaveIf(flush);
}

void ValstashAdapter::SetLong(std::string_view key, std::int64_t valueToSet, bool flush) {
  // No check is needed here because SetString makes it. A key may therefore hold a long and later
  // a plain text without a clash.
  SetString(key, TypedValueText::SerializeObject(valueToSet), flush);
}

void ValstashAdapter::SetInt(std::string_view key, std::int32_t valueToSet, bool flush) {
  if (!EnsureKeyIs(key, StoredKind(ValueKind::Int))) return;
  if (onlyUseStrings_) {
    Valstash::SetString(key, sys::ToInvariantString(valueToSet));
  } else {
    Valstash::SetInt(key, valueToSet);
  }
  SaveIf(flush);
}

void ValstashAdapter::SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool flush) {
  if (!EnsureKeyIs(key, ValueKind::String)) return;
  Valstash::SetString(key, valueToSet);
  SaveIf(flush);
}

void ValstashAdapter::SetBool(std::string_view key, bool valueToSet, bool flush) {
  if (!EnsureKeyIs(key, StoredKind(ValueKind::Bool))) return;
  if (onlyUseStrings_) {
    Valstash::SetString(key, sys::ToInvariantString(valueToSet));
  } else {
    Valstash::SetInt(key, valueToSet ? 1 : 0);
  }
  SaveIf(flush);
}

void ValstashAdapter::Remove(std::string_view key) { Valstash::DeleteKey(key); }

void ValstashAdapter::DeleteAll() {
  // Clearing the table lets each key take a new kind at its next use; without this, old kinds
  // would go on refusing writes to an empty store.
  typeLookupTable_.clear();
  Valstash::DeleteAll();
}

void ValstashAdapter::PersistData() { SaveIf(true); }

bool ValstashAdapter::HasKey(std::string_view key) { return Valstash::HasKey(key); }

float ValstashAdapter::GetFloat(std::string_view key, float def) {
  // The kind check comes first so that even a read of an absent key registers it. After GetFloat
  // on a new key in native mode, SetInt on that key is refused.
  if (!EnsureKeyIs(key, StoredKind(ValueKind::Float)) || !Valstash::HasKey(key)) return def;
  if (!onlyUseStrings_) return Valstash::GetFloat(key, def);
  return ParseStoredText(key, def, sys::ParseFloat);
}

std::int64_t ValstashAdapter::GetLong(std::string_view key, std::int64_t def) {
  const auto text = GetString(key, std::nullopt);
  // Text without the delimiter is an ordinary string and gives `def` with no log line. Text such
  // as "42#T#x" goes on to the parser, which throws, and that is logged as an Error.
  if (!text || text->find(TypedValueText::TypeDelimeter) == std::string::npos) return def;
  try {
    return TypedValueText::DeserializeLong(*text);
  } catch (const sys::FormatException&) {
    logger_.Error("Something went wrong rebuilding our object!", std::current_exception());
    return def;
  }
}

std::int32_t ValstashAdapter::GetInt(std::string_view key, std::int32_t def) {
  if (!EnsureKeyIs(key, StoredKind(ValueKind::Int)) || !Valstash::HasKey(key)) return def;
  if (!onlyUseStrings_) return Valstash::GetInt(key, def);
  return ParseStoredText(key, def, sys::ParseInt32);
}

std::optional<std::string> ValstashAdapter::GetString(std::string_view key, const std::optional<std::string>& def) {
  if (!EnsureKeyIs(key, ValueKind::String) || !Valstash::HasKey(key)) return def;
  return Valstash::GetString(key, def);
}

bool ValstashAdapter::GetBool(std::string_view key, bool def) {
  if (!EnsureKeyIs(key, StoredKind(ValueKind::Bool)) || !Valstash::HasKey(key)) return def;
  // Only a stored 1 is true, so 2 reads as false. The 0 is not the caller's default, which the
  // line above has already returned for an absent key.
  if (!onlyUseStrings_) return Valstash::GetInt(key, 0) == 1;
  return ParseStoredText(key, def, ParseBoolText);
}

bool ValstashAdapter::EnsureKeyIs(std::string_view key, ValueKind kind) {
  const auto registered = typeLookupTable_.find(key);
  if (registered == typeLookupTable_.end()) {
    // The first use always succeeds and fixes the kind, whether it is a read or a write.
    typeLookupTable_.emplace(std::string(key), kind);
    return true;
  }
  if (registered->second == kind) return true;
  logger_.Error("[Database] Key '" + std::string(key) + "' has used as '" + std::string(KindName(registered->second)) +
                "'. But now tried to as '" + std::string(KindName(kind)) + "'. Please re-check your implementation.");
  return false;
}

// With nothing unsaved the file already holds every value: a start-up that writes back what it read
// writes no file.
void ValstashAdapter::SaveIf(bool flush) {
  if (flush && Valstash::HasUnsavedChanges()) Valstash::Save();
}

}  // namespace TovelGames::Framework::Services::Persistence::Adapters
