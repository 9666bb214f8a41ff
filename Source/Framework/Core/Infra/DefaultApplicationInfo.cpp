/*
 * Supplies the answers that hold without platform code: version and identifier come from the
 * engine, the application id from the shared context, and the rest are fixed values.
 */
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"

#include "Engine/Core/Application.h"
#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Core::Infra {

std::string DefaultApplicationInfo::Version() const { return stavo::Application::version(); }

// Stands for an unknown build number; AndroidApplicationInfo overrides it with the real one.
std::int32_t DefaultApplicationInfo::BuildNumber() const { return -1; }

std::string DefaultApplicationInfo::BundleIdentifier() const { return stavo::Application::identifier(); }

Environment DefaultApplicationInfo::Environment() const { return Environment::Production; }

Mode DefaultApplicationInfo::RunMode() const { return Mode::Production; }

std::optional<std::string> DefaultApplicationInfo::ApplicationId() const {
  std::string applicationId;
  // The context is asked on every call, so an id stored there later is picked up without
  // recreating this object.
  if (!Context::GetInstance().TryGet("ctx/common", "appid", applicationId)) return std::nullopt;
  return applicationId;
}

std::string DefaultApplicationInfo::CurrentLocale() const { return DefaultLocale; }

std::int32_t DefaultApplicationInfo::ApplicationIconBadgeNumber() const { return 0; }

void DefaultApplicationInfo::SetApplicationIconBadgeNumber(std::int32_t) {}

}  // namespace TovelGames::Framework::Core::Infra
