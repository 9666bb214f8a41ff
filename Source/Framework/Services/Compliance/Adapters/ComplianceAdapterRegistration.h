#pragma once
// One regime as the compliance service registers it: the adapter interface it is found under, how it
// is built, and the switch of the "ComplianceService" context that turns it off.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance {

struct ComplianceAdapterRegistration {
  const std::type_info* key;
  std::function<std::shared_ptr<IComplianceAdapter>()> create;
  std::optional<std::string_view> disabledBy;
};

}  // namespace TovelGames::Framework::Services::Compliance
