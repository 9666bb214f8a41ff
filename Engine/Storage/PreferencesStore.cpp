/*
 * Keeps the preferences in a map in memory and reads or rewrites the file as a whole. The setters
 * funnel into Store and single-key removals into Erase, and both mark the store dirty only when
 * the map really changed. Save writes the map out and raises a version count, which Sync later
 * compares with the last flushed one to see whether there is work. One non-recursive mutex guards
 * the entries, the dirty flag and the counts, so Erase and the fault check rely on their caller
 * holding it, while Store locks for itself.
 */
#include "Engine/Storage/PreferencesStore.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <system_error>
#include <utility>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Engine/Core/Console.h"
#include "Engine/Storage/AsideCopies.h"
#include "Engine/Storage/DurableFile.h"

namespace stavo {

namespace {

void RequireUtf8(std::string_view text, const char* what) {
  if (!sys::IsValidUtf8(text)) throw sys::ArgumentException(std::string("The preference ") + what + " is not valid UTF-8.");
}

// Bit for bit: 0 and -0 are two floats to keep.
bool SameValue(const PreferenceValue& stored, const PreferenceValue& value) {
  const float* storedFloat = std::get_if<float>(&stored);
  const float* floatValue = std::get_if<float>(&value);
  // A plain comparison would call 0.0f and -0.0f equal, so Store would drop that change, and a NaN
  // different from itself, so setting it again would mark the store dirty.
  if (storedFloat != nullptr && floatValue != nullptr) {
    return std::bit_cast<std::uint32_t>(*storedFloat) == std::bit_cast<std::uint32_t>(*floatValue);
  }
  return stored == value;
}

// Null stands for both an absent key and a value of another type. The pointer reaches into the
// map, so it may be used only while the caller holds the lock.
template <class T>
const T* Find(const PreferenceEntries& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {}

void PreferencesStore::Load() {
  std::string warning;
  {
    std::lock_guard lock(mutex_);
    entries_.clear();
    dirty_ = false;
    RemoveLeftoverTemporaryFiles(file_);
    try {
      const std::optional<std::string> content = ReadFileIfExists(file_);
      // The parse finishes before the assignment, so a throw halfway leaves no partial entries
      // behind.
      if (content) entries_ = ParsePreferences(*content);
    } catch (const std::exception& error) {
      entries_.clear();
      warning = MoveAside(error.what());
    }
  }
  // Outside the lock: a console sink may read preferences.
  if (!warning.empty()) Console::LogWarning(warning);
}

std::string PreferencesStore::MoveAside(const std::string& reason) const {
  std::filesystem::path aside = file_;
  aside += FreeAsideSuffix({file_});
  std::error_code error;
  // With an error_code a failed rename ends up in the warning instead of as an exception leaving
  // Load.
  std::filesystem::rename(file_, aside, error);
  if (error) {
    return "The preferences file '" + file_.string() + "' cannot be read (" + reason + ") nor moved aside (" +
           error.message() + "); starting with empty preferences.";
  }
  return "The preferences file '" + file_.string() + "' cannot be read (" + reason + "); kept as '" +
         aside.string() + "', starting with empty preferences.";
}

bool PreferencesStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return entries_.find(key) != entries_.end();
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  std::lock_guard lock(mutex_);
  const auto* value = Find<std::int32_t>(entries_, key);
  return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  const auto* value = Find<float>(entries_, key);
  return value ? *value : defaultValue;
}

std::optional<std::string> PreferencesStore::GetString(std::string_view key,
                                                       std::optional<std::string> defaultValue) const {
  std::lock_guard lock(mutex_);
  if (const auto* value = Find<std::string>(entries_, key)) return *value;
  return defaultValue;
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }

void PreferencesStore::SetFloat(std::string_view key, float value) { Store(key, value); }

void PreferencesStore::SetString(std::string_view key, std::optional<std::string> value) {
  if (!value) {
    std::lock_guard lock(mutex_);
    // This path bypasses Store, so it makes the fault check itself; DeleteKey shares Erase but
    // ignores the injected fault.
    ThrowIfFaultInjected();
    Erase(key);
    return;
  }
  RequireUtf8(*value, "text");
  Store(key, std::move(*value));
}

void PreferencesStore::Store(std::string_view key, PreferenceValue value) {
  RequireUtf8(key, "key");
  std::lock_guard lock(mutex_);
  ThrowIfFaultInjected();
  if (const auto found = entries_.find(key); found != entries_.end()) {
    if (SameValue(found->second, value)) return;
    found->second = std::move(value);
  } else {
    entries_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

void PreferencesStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  Erase(key);
}

void PreferencesStore::Erase(std::string_view key) {
  if (const auto found = entries_.find(key); found != entries_.end()) {
    entries_.erase(found);
    dirty_ = true;
  }
}

void PreferencesStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  // A damaged file kept aside holds what was stored before it, so it goes too.
  RemoveAsideCopies(file_);
  // Reached after the aside copies are gone, since the store is empty right after a damaged file
  // was loaded and those copies must still be removed then.
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

void PreferencesStore::Save() {
  std::lock_guard lock(mutex_);
  ThrowIfFaultInjected();
  try {
    // Written under the lock, so the file holds one single state of the map. The flag and the
    // count below change only once this succeeded.
    ReplaceFileAtomically(file_, SerializePreferences(entries_));
  } catch (const std::exception& error) {
    throw PreferencesException("Could not save the preferences: " + std::string(error.what()),
                               std::current_exception());
  }
  dirty_ = false;
  ++savedVersion_;
}

void PreferencesStore::Sync() {
  std::uint64_t version = 0;
  {
    std::lock_guard lock(mutex_);
    if (syncedVersion_ == savedVersion_) return;
    // With three saves and two flushed, version is 3. A save during the flush makes savedVersion_
    // 4 while syncedVersion_ becomes 3, so the next Sync flushes again.
    version = savedVersion_;
  }
  // Unlocked: reads and saves need not wait for the device. The file flushed is this save's or a later
  // one's, so at least this version is on the device afterwards.
  try {
    SyncFileAndFolder(file_);
  } catch (const std::exception& error) {
    throw PreferencesException("Could not flush the preferences: " + std::string(error.what()),
                               std::current_exception());
  }
  std::lock_guard lock(mutex_);
  // Two Syncs may overlap; the maximum keeps a slower one with an older version from lowering the
  // count.
  syncedVersion_ = std::max(syncedVersion_, version);
}

bool PreferencesStore::IsDirty() const {
  std::lock_guard lock(mutex_);
  return dirty_;
}

void PreferencesStore::SetFaultInjection(bool enabled) {
  std::lock_guard lock(mutex_);
  faultInjection_ = enabled;
}

void PreferencesStore::ThrowIfFaultInjected() const {
  if (faultInjection_) throw PreferencesException("Simulated preferences failure.");
}

}  // namespace stavo
