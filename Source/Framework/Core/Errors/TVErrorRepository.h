#pragma once
// The registry of error texts by code. Starting it empties it and registers the core texts, so it is
// started before any service registers its own codes; a code registers only once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Errors/ErrorMap.h"

namespace TovelGames::Framework::Core {

class TVErrorRepository {
 public:
  // The process-wide registry.
  static TVErrorRepository& Instance();

  TVErrorRepository() = default;

  // Resets the registry on the first call only.
  void Start();
  bool IsStarted() const { return flagStarted_; }
  // Empties the map, then registers the core texts.
  void Reset();

  // Throws TVException 60400014 for a code below 1, an empty text, the code 60400014 or a known code.
  void RegisterError(std::int32_t errorCode, std::string_view errorMessage);
  // Registers each pair in order; the first failing pair stops the call, the pairs before it stay.
  void RegisterError(const ErrorMap& errorMap);

  // These start the registry when needed; none for an unregistered code.
  std::optional<std::string> GetErrorMessage(std::int32_t errorCode);
  // The text filled with args when args has elements.
  std::optional<std::string> GetErrorMessage(std::int32_t errorCode, const std::vector<sys::Object>& args);
  std::optional<std::string> FormatErrorMessage(std::int32_t errorCode, const std::vector<sys::Object>& args) {
    return GetErrorMessage(errorCode, args);
  }

 private:
  std::unordered_map<std::int32_t, std::string> errorRepo_;
  bool flagStarted_ = false;
};

}  // namespace TovelGames::Framework::Core
