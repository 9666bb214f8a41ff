#pragma once
// The values of the default arguments: the company's name, the app's name and the player's id.

#include <memory>
#include <string_view>

#include "Base/Object.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceServiceInternalProvider;
class IPlatformLayer;

class LocalizationDefaultArgumentProvider {
 public:
  static constexpr std::string_view CompanyNameValue = "Qalvi";

  LocalizationDefaultArgumentProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider,
                                      std::shared_ptr<IPlatformLayer> platformLayer);

  // False with none for a name without default (names compared exactly), and for the player id when
  // the bag carries no user service.
  bool TryGet(std::string_view argumentName, sys::Object& value) const;

 private:
  std::shared_ptr<const ComplianceServiceInternalProvider> _serviceProvider;
  std::shared_ptr<IPlatformLayer> _platformLayer;
};

}  // namespace TovelGames::Framework::Services::Compliance
