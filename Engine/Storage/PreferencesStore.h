#pragma once
// The engine's key-value preferences store: a persistent map from text key to exactly one of
// int32, float32 or text. Changes are visible at once and durable after Save; Sync makes the
// last save survive a power loss. Callable from any thread.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Exception.h"
#include "Engine/Storage/PreferencesFormat.h"

namespace stavo {

// Raised when storing or saving preferences fails (unwritable folder, full disk, injected fault).
class PreferencesException : public sys::Exception {
 public:
  using sys::Exception::Exception;
};

class PreferencesStore {
 public:
  // The store lives in `file`; nothing is read before Load.
  explicit PreferencesStore(std::filesystem::path file);

  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // Replaces the contents by the file's. A missing file gives an empty store; an unreadable or
  // corrupt one is logged, moved aside as "<name>.corrupt" and the store starts empty. Temporary
  // files of saves that never finished are removed.
  void Load();

  // Type-blind.
  bool HasKey(std::string_view key) const;
  // A key absent or stored with another type answers the default.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::optional<std::string> GetString(std::string_view key,
                                       std::optional<std::string> defaultValue = std::string()) const;

  // A set replaces the entry whatever its type; setting the value already stored changes nothing, so
  // it leaves nothing unsaved. Keys and texts must be valid UTF-8 (sys::ArgumentException otherwise).
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  // None deletes the key: no value is stored.
  void SetString(std::string_view key, std::optional<std::string> value);
  void DeleteKey(std::string_view key);
  // Every key, and the damaged files kept aside beside the store.
  void DeleteAll();

  // Writes the whole store atomically (temporary file in the same folder renamed over the target);
  // a reader sees the new content as soon as it returns. No fsync: see Sync.
  void Save();
  // Flushes the last saved file and its folder to the device; nothing to do when already synced.
  // Holds no lock while the device works, so it may run on another thread without stalling the store.
  void Sync();
  // Unsaved changes exist.
  bool IsDirty() const;

  const std::filesystem::path& File() const { return file_; }

  // Tests: while on, every Set* and Save throws PreferencesException and changes nothing.
  void SetFaultInjection(bool enabled);

 private:
  // The helpers below expect the lock to be held, except Store.
  void Store(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);
  void ThrowIfFaultInjected() const;
  // Moves the unreadable file out of the way; returns the warning to log.
  std::string MoveAside(const std::string& reason) const;

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  PreferenceEntries entries_;
  bool dirty_ = false;
  // Counts the saves; the store is synced when the last flushed one is the last one.
  std::uint64_t savedVersion_ = 0;
  std::uint64_t syncedVersion_ = 0;
  bool faultInjection_ = false;
};

}  // namespace stavo
