#pragma once
// The regimes the compliance service registers, in the order of initialisation, of the interactive run
// and of synchronisation.

#include <memory>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterRegistration.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

class ILocalization;

struct ComplianceAdapterCatalogue {
  using Builder = std::function<std::vector<ComplianceAdapterRegistration>(
      const ComplianceServiceConsts::DeleteDataFromDevice& deleteDataCallback,
      const std::shared_ptr<ILocalization>& localization)>;

  // The regimes this app is built with.
  static std::vector<ComplianceAdapterRegistration> BuiltIn(
      const ComplianceServiceConsts::DeleteDataFromDevice& deleteDataCallback,
      const std::shared_ptr<ILocalization>& localization);
};

}  // namespace TovelGames::Framework::Services::Compliance
