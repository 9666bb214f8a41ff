/*
 * Carries the answer to an access question together with the name of whoever refused it, so a
 * caller can report the refusal and not just the result.
 */
#pragma once

#include <optional>
#include <string>

namespace TovelGames::Framework::Services::CoreCompliance {

struct AccessAuthorizationResult {
  AccessAuthorizationResult() = default;
  AccessAuthorizationResult(bool authorized, std::optional<std::string> notAuthorizedBy)
      : Authorized(authorized), NotAuthorizedBy(std::move(notAuthorizedBy)) {}

  // A default-constructed result refuses access and names nobody, so forgetting to fill it in does
  // not grant anything.
  bool Authorized = false;
  // The compliance implementation that refuses the access.
  std::optional<std::string> NotAuthorizedBy;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
