#pragma once
// The unified REST layer's errors as the probes of its clients write them down: the error kind, with
// the status when an answer came.

#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiError.h"

namespace stavo::testing::network_faults {

std::string UnifiedRestErrorText(const TovelGames::Framework::Core::Network::URApiError& error);

// An error status is a network error, a body the layer cannot take (no JSON, a signature that does not
// verify, an answer for another request) an invalid response, a time-out a time-out, and a transfer
// that never connected, was refused its certificate or broke off a client error.
std::string ExpectedUnifiedRestError(Fault fault);

}  // namespace stavo::testing::network_faults
