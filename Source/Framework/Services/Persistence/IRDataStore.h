#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Persistence {

// The read half of a back-end store: each Get answers `def` when it has no value of that kind.
class IRDataStore {
 public:
  virtual ~IRDataStore() = default;
  virtual bool HasKey(std::string_view key) = 0;
  virtual float GetFloat(std::string_view key, float def) = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t def) = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t def) = 0;
  virtual std::optional<std::string> GetString(std::string_view key, const std::optional<std::string>& def) = 0;
  virtual bool GetBool(std::string_view key, bool def) = 0;
};

}  // namespace TovelGames::Framework::Services::Persistence
