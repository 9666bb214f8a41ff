/*
 * Writes a unified REST error, and the fault expected to cause it, in one short text form, so that
 * a probe's actual and expected outcomes can be compared as plain strings.
 */
#include "NetworkFaults/tests/UnifiedRestErrors.h"

namespace stavo::testing::network_faults {

std::string UnifiedRestErrorText(const TovelGames::Framework::Core::Network::URApiError& error) {
  std::string text = "type " + std::to_string(static_cast<int>(error.ErrorType));
  // A missing status and a status of 0 both leave the suffix out, giving just "type 2".
  if (error.StatusCode.value_or(0) != 0) text += " status " + std::to_string(*error.StatusCode);
  return text;
}

std::string ExpectedUnifiedRestError(Fault fault) {
  if (IsErrorStatus(fault)) return "type 4 status " + std::to_string(StatusOf(fault));
  if (fault == Fault::NotJson || fault == Fault::BadSignature || fault == Fault::OtherRequestId) {
    return "type 7 status 200";
  }
  if (fault == Fault::Truncated) return "type 2 status 200";
  if (fault == Fault::TimeOut) return "type 3";
  return "type 2";
}

}  // namespace stavo::testing::network_faults
