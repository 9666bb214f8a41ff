#pragma once
// The settings the proxy and gateway clients read from the "ctx/pavix" context.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Advertising/IAdsContextFetcher.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Common {

struct TPavixParamManager {
  static std::string GetUserId(User::IUserService& userService) { return userService.GetUserId(); }
  // The stored "QalviAppId" trimmed (none when that is empty); when the context or key is missing, the
  // ad decision engine's app id, when a fetcher is given.
  static std::optional<std::string> GetQAppId(const Core::Context& context,
                                              const Advertising::IAdsContextFetcher* adsFetcher);
};

// A host stored as text under `key` in "ctx/pavix" of the process-wide context, else the built-in one.
std::string PavixHost(std::string_view key, std::string_view builtIn);

}  // namespace TovelGames::Framework::Services::Common
