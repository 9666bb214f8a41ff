#pragma once
// The compliance service's age gate as the analytics service waits for it: once that service has
// started and the gate is verified (at once when it already is).

#include <functional>

namespace TovelGames::Framework::Services::Analytics {

void WhenComplianceAgeGateVerified(std::function<void()> onVerified);

}  // namespace TovelGames::Framework::Services::Analytics
