#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Persistence {

// The write half of a back-end store. `flush` asks for this write to be durable at once.
class IWDataStore {
 public:
  virtual ~IWDataStore() = default;
  virtual void SetFloat(std::string_view key, float valueToSet, bool flush) = 0;
  virtual void SetLong(std::string_view key, std::int64_t valueToSet, bool flush) = 0;
  virtual void SetInt(std::string_view key, std::int32_t valueToSet, bool flush) = 0;
  virtual void SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool flush) = 0;
  virtual void SetBool(std::string_view key, bool valueToSet, bool flush) = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every earlier write durable.
  virtual void PersistData() = 0;
};

}  // namespace TovelGames::Framework::Services::Persistence
