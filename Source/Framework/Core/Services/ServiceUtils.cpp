/*
 * Raises the missing-dependency exception behind ServiceUtils::CheckPreloadedDependency, labelled
 * with the source file that made the check.
 */
#include "Source/Framework/Core/Services/ServiceUtils.h"

#include <filesystem>

#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

namespace TovelGames::Framework::Core {

void ServiceUtils::ThrowMissingDependency(std::string_view callerFilePath) {
  // Game/Shop.cpp becomes Shop; an empty path has an empty stem, which the fallback below
  // replaces.
  const std::string callerName = std::filesystem::path(callerFilePath).stem().string();
  throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceDependencyNotInitializedOrNotFound,
                                           callerName.empty() ? std::string("ServiceUtils") : callerName);
}

}  // namespace TovelGames::Framework::Core
