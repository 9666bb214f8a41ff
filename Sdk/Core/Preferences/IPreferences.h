#pragma once
// A small persistent key-value store of the SDK: each key holds one value of one kind. Getters answer
// the default for a missing key or a value of another kind; nothing throws for either.

#include <cstdint>
#include <string>
#include <string_view>

namespace Qalvi::Core::Util {

class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual std::int32_t GetInt(std::string_view key) = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultVal) = 0;
  virtual std::int64_t GetLong(std::string_view key) = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) = 0;
  virtual float GetFloat(std::string_view key) = 0;
  virtual float GetFloat(std::string_view key, float defaultVal) = 0;
  virtual std::string GetString(std::string_view key) = 0;
  virtual std::string GetString(std::string_view key, const std::string& defaultVal) = 0;
  virtual void SetInt(std::string_view key, std::int32_t val) = 0;
  virtual void SetLong(std::string_view key, std::int64_t val) = 0;
  virtual void SetFloat(std::string_view key, float val) = 0;
  virtual void SetString(std::string_view key, const std::string& val) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;
};

}  // namespace Qalvi::Core::Util
