#include "Sdk/Ads/Native/NativeBindings.h"

#include <cstdint>
#include <memory>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/NativeConsentManagementApplier.h"
#include "Sdk/Ads/Native/NativeConsentManagementReporter.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

namespace {

class NativeRunnerBaseCalls final : public AdsRunnerBase::NativeCalls {
 public:
  void SetMemoryThresholdEnabled(bool enabled) override { NativeInterface::SetMemoryThresholdEnabled(enabled); }
  void SetMemoryThreshold(std::int64_t threshold) override { NativeInterface::SetMemoryThreshold(threshold); }
  // The SDK's answer is of no use to the runner base.
  void SetQadeAppLoadId(std::int64_t appLoadId) override { NativeInterface::SetQadeAppLoadId(appLoadId); }
  std::int32_t GetNativeScreenHeight() override { return NativeInterface::GetNativeScreenHeight(); }
  std::int32_t GetNativeScreenWidth() override { return NativeInterface::GetNativeScreenWidth(); }
};

}  // namespace

void NativeBindings::Install() {
  AdsRunnerBase::InstallNativeCalls(std::make_shared<NativeRunnerBaseCalls>());
  ConsentManager::InstallNativeImplementation([] {
    return ConsentManager::ImplementationPair{std::make_shared<NativeConsentManagementApplier>(),
                                              std::make_shared<NativeConsentManagementReporter>()};
  });
}

}  // namespace Qalvi::QADE
