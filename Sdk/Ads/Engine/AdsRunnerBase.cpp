#include "Sdk/Ads/Engine/AdsRunnerBase.h"

#include <utility>

namespace Qalvi::QADE {

void AdsRunnerBase::SetMemoryThresholdEnabled(bool enabled) {
  memoryThresholdEnabled = enabled;
  if (IsNative() && nativeCalls) nativeCalls->SetMemoryThresholdEnabled(enabled);
}

void AdsRunnerBase::SetMemoryThreshold(std::int64_t threshold) {
  memoryThreshold = threshold;
  if (IsNative() && nativeCalls) nativeCalls->SetMemoryThreshold(threshold);
}

void AdsRunnerBase::SetQadeAppLoadId(std::int64_t appLoadId) {
  if (IsNative() && nativeCalls) nativeCalls->SetQadeAppLoadId(appLoadId);
}

void AdsRunnerBase::InstallNativeCalls(std::shared_ptr<NativeCalls> calls) { nativeCalls = std::move(calls); }

std::int32_t AdsRunnerBase::GetNativeScreenHeight() const {
  return nativeCalls ? nativeCalls->GetNativeScreenHeight() : 0;
}

std::int32_t AdsRunnerBase::GetNativeScreenWidth() const {
  return nativeCalls ? nativeCalls->GetNativeScreenWidth() : 0;
}

}  // namespace Qalvi::QADE
