#pragma once
// The engine's error text of a request that met a fault, for the clients that pass it on as it is.

#include <string>

#include "NetworkFaults/tests/ClientProbe.h"

namespace stavo::testing::network_faults {

// An error status's line, the engine's own texts for a time-out, a refusal and a TLS failure, and for a
// body cut short the transport's text with the bytes `probe`'s sound answer missed.
std::string EngineError(const ClientProbe& probe, Fault fault);

}  // namespace stavo::testing::network_faults
