/*
 * Looks the service up anew for each read and turns its untyped value into optional text.
 */
#include "Source/Framework/Services/CoreCompliance/PersonalData/DataAccessLinks.h"

#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/ITRVNPersonalDataAccessService.h"

namespace TovelGames::Framework::Services::CoreCompliance {

std::optional<std::string> DataAccessLinks::Read(std::string_view key) {
  auto service = Core::ServiceLocator::Instance().GetService<ITRVNPersonalDataAccessService>();
  if (service == nullptr) return std::nullopt;
  const sys::Object data = service->GetData(key);
  // Empty text passes as a value, so a limited advertising id comes back present but empty.
  if (const auto* text = data.As<std::string>()) return *text;
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
