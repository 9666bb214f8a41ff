/*
 * Hands a finished report's result to the waiters that Attach collected.
 */
#include "Source/Framework/Services/Compliance/Adapters/ReportInFlight.h"

#include <utility>

#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

void ReportInFlight::Complete(bool result) {
  // The exchange empties the list first, so a second Complete calls nobody twice.
  for (Completion& waiter : std::exchange(_waiters, {})) {
    ComplianceInvokingUtils::InvokeOnNextFrame([waiter = std::move(waiter), result] { waiter(result); });
  }
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
