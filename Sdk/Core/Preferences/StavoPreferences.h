#pragma once
// Preferences in the engine's key-value store (Valstash), shared with every other user of the store.
// The store holds integers, singles and strings; the other kinds keep binding text or integer forms
// that other code may read: booleans as the integer 1 or 0, 64-bit integers as invariant decimal
// text ("-42"), doubles as invariant round-trip text ("0.1", "1E+300"). An empty key fails its
// precondition: getters then answer the default and setters do nothing. Needs a running engine.

#include <cstdint>
#include <string>
#include <string_view>

#include "Sdk/Core/Preferences/PreferencesBase.h"

namespace Qalvi::Core::StavoUtil {

class StavoPreferences : public Util::PreferencesBase {
 public:
  using PreferencesBase::GetDouble;
  using PreferencesBase::GetFloat;
  using PreferencesBase::GetInt;
  using PreferencesBase::GetLong;
  using PreferencesBase::GetString;

  bool IsChanged() const override { return mIsChanged_; }

  std::int32_t GetInt(std::string_view key, std::int32_t defaultVal) override;
  float GetFloat(std::string_view key, float defaultVal) override;
  std::string GetString(std::string_view key, const std::string& defaultVal) override;
  // A stored text that is not a 64-bit integer is logged and answers the default.
  std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override;
  // A stored text that is not a number answers the default.
  double GetDouble(std::string_view key, double defaultVal) override;
  bool GetBool(std::string_view key, bool defaultVal = false) override;
  void SetInt(std::string_view key, std::int32_t val) override;
  void SetFloat(std::string_view key, float val) override;
  void SetString(std::string_view key, const std::string& val) override;
  void SetLong(std::string_view key, std::int64_t val) override;
  void SetDouble(std::string_view key, double val) override;
  void SetBool(std::string_view key, bool val) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  // Wipes the whole store, entries of other code included.
  void DeleteAll() override;
  // Writes the store to disk.
  void Save() override;

 private:
  bool mIsChanged_ = false;
};

}  // namespace Qalvi::Core::StavoUtil
