#pragma once
// Preferences kept in memory only, one map per kind; a key is in at most one of them. Save writes
// nothing and only clears IsChanged.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Sdk/Core/Preferences/PreferencesBase.h"

namespace Qalvi::Core::Util {

class InMemoryPreferences : public PreferencesBase {
 public:
  using PreferencesBase::GetDouble;
  using PreferencesBase::GetFloat;
  using PreferencesBase::GetInt;
  using PreferencesBase::GetLong;
  using PreferencesBase::GetString;

  bool IsChanged() const override { return isChanged_; }

  std::int32_t GetInt(std::string_view key, std::int32_t defaultVal) override;
  float GetFloat(std::string_view key, float defaultVal) override;
  double GetDouble(std::string_view key, double defaultVal) override;
  std::string GetString(std::string_view key, const std::string& defaultVal) override;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override;
  bool GetBool(std::string_view key, bool defaultVal = false) override;
  void SetInt(std::string_view key, std::int32_t val) override;
  void SetFloat(std::string_view key, float val) override;
  void SetDouble(std::string_view key, double val) override;
  void SetString(std::string_view key, const std::string& val) override;
  void SetLong(std::string_view key, std::int64_t val) override;
  void SetBool(std::string_view key, bool val) override;
  // Checked in the order integer, long, single, double, string, boolean.
  bool HasKey(std::string_view key) override;
  // Marks the preferences changed even when the key was absent.
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override { isChanged_ = false; }

 private:
  template <class T>
  using Map = std::map<std::string, T, std::less<>>;

  template <class T>
  static T ValueOr(const Map<T>& map, std::string_view key, T defaultVal);
  template <class T>
  void Set(Map<T>& map, std::string_view key, T val);

  Map<std::int32_t> ints_;
  Map<std::int64_t> longs_;
  Map<float> floats_;
  Map<double> doubles_;
  Map<std::string> strings_;
  Map<bool> bools_;
  bool isChanged_ = false;
};

}  // namespace Qalvi::Core::Util
