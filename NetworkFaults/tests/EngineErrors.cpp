/*
 * Gives probes the error text to compare with, one fixed string per fault, except that a cut
 * body's text is computed from the probe's own sound answer.
 */
#include "NetworkFaults/tests/EngineErrors.h"

namespace stavo::testing::network_faults {

std::string EngineError(const ClientProbe& probe, Fault fault) {
  switch (fault) {
    case Fault::Status500: return "HTTP/1.1 500 Internal Server Error";
    case Fault::Status503: return "HTTP/1.1 503 Service Unavailable";
    case Fault::TooManyRequests:
    case Fault::TooManyRequestsRetryAfter: return "HTTP/1.1 429 Too Many Requests";
    case Fault::TimeOut: return "Request timeout";
    case Fault::Refused: return "Cannot connect to destination host";
    case Fault::Truncated: {
      // A 13-byte sound body is cut to 6, so 7 bytes are missing.
      const std::size_t missing = probe.Sound().body.size() - BodyUnder(probe, fault).size();
      return "Transferred a partial file (transfer closed with " + std::to_string(missing) + " bytes remaining to read)";
    }
    // Also reached by faults in the body's content, so a probe that reads its body must handle
    // those first.
    default: return "Unable to complete SSL connection";
  }
}

}  // namespace stavo::testing::network_faults
