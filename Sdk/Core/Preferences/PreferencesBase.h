#pragma once
// The base of the SDK's preferences. Doubles and booleans have fallback forms for implementations
// that do not store them: through singles and through integers (1 or 0), each call logging a
// warning that names the implementation. The one-argument getters use 0, 0, 0, 0 and "" as defaults.
// Implementations lock nothing: one instance is used from one thread at a time.

#include <cstdint>
#include <string>
#include <string_view>

#include "Sdk/Core/Preferences/IPreferences.h"

namespace Qalvi::Core::Util {

class PreferencesBase : public IPreferences {
 public:
  // True after any set or delete since construction or the last Save.
  virtual bool IsChanged() const = 0;

  std::int32_t GetInt(std::string_view key) final { return GetInt(key, 0); }
  std::int64_t GetLong(std::string_view key) final { return GetLong(key, 0); }
  float GetFloat(std::string_view key) final { return GetFloat(key, 0); }
  double GetDouble(std::string_view key) { return GetDouble(key, 0); }
  std::string GetString(std::string_view key) final { return GetString(key, std::string()); }

  std::int32_t GetInt(std::string_view key, std::int32_t defaultVal) override = 0;
  float GetFloat(std::string_view key, float defaultVal) override = 0;
  virtual double GetDouble(std::string_view key, double defaultVal);
  std::string GetString(std::string_view key, const std::string& defaultVal) override = 0;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override = 0;
  void SetInt(std::string_view key, std::int32_t val) override = 0;
  void SetFloat(std::string_view key, float val) override = 0;
  virtual void SetDouble(std::string_view key, double val);
  void SetString(std::string_view key, const std::string& val) override = 0;
  void SetLong(std::string_view key, std::int64_t val) override = 0;
  virtual bool GetBool(std::string_view key, bool defaultVal = false);
  virtual void SetBool(std::string_view key, bool val);
  bool HasKey(std::string_view key) override = 0;
  void DeleteKey(std::string_view key) override = 0;
  void DeleteAll() override = 0;
  void Save() override = 0;

 private:
  void WarnNotImplemented(std::string_view operation) const;
};

}  // namespace Qalvi::Core::Util
