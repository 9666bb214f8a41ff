/*
 * Gives the engine's core the objects and callbacks through which it reaches the native SDK. Small
 * stateless adapters forward virtual calls to the static functions of NativeInterface, and Install
 * hands them over together with factories for the consent pair and for the native mirrors of the
 * engine's contexts. The factory for the combined context accepts parts that are already native
 * mirrors, so user, ULM and mediator contexts have to be mirrored before they are combined.
 */
#include "Sdk/Ads/Native/NativeBindings.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "Base/Exception.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/BannerUtils.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/NativeMirrors.h"
#include "Sdk/Ads/Native/NativeAdClientConfigOptions.h"
#include "Sdk/Ads/Native/NativeConsentManagementApplier.h"
#include "Sdk/Ads/Native/NativeConsentManagementReporter.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/NativeMediatorContext.h"
#include "Sdk/Ads/Native/NativeQadeContext.h"
#include "Sdk/Ads/Native/NativeULMContext.h"
#include "Sdk/Ads/Native/NativeUserContext.h"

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

class NativeBannerCalls final : public BannerUtils::NativeCalls {
 public:
  // The optional is handed on untouched, so the banner utilities themselves have to deal with a
  // conversion that gave no size.
  std::optional<AdSize> ConvertAdWidthAndHeightInDpToPixels(std::int32_t widthInDp, std::int32_t heightInDp) override {
    return NativeInterface::ConvertAdWidthAndHeightInDpToPixels(widthInDp, heightInDp);
  }
  std::int32_t GetDefaultScreenDensity() override { return NativeInterface::GetDefaultScreenDensity(); }
};

// The member's native mirror; none stays none, a mirror of another kind is refused.
template <class Mirror, class Member>
std::shared_ptr<Mirror> NativeMirrorOf(const std::shared_ptr<Member>& member) {
  // A dynamic cast gives null both for an empty pointer and for an object of the wrong type.
  // Taking the empty one out first means that a null after the cast can stand for a wrong type
  // alone.
  if (!member) return nullptr;
  auto mirror = std::dynamic_pointer_cast<Mirror>(member);
  if (!mirror) throw sys::InvalidCastException("The member is not a native mirror of its kind.");
  return mirror;
}

std::shared_ptr<QadeContext> NativeEngineContext(const std::shared_ptr<UserContext>& user,
                                                 const std::shared_ptr<ULMContext>& ulm,
                                                 const std::shared_ptr<MediatorContext>& mediator) {
  // All members are cast before a context is built, so one of the wrong kind throws while nothing
  // has been made yet.
  auto userMirror = NativeMirrorOf<NativeUserContext>(user);
  auto ulmMirror = NativeMirrorOf<NativeULMContext>(ulm);
  auto mediatorMirror = NativeMirrorOf<NativeMediatorContext>(mediator);
  // The last part present picks the constructor, and earlier parts may be null. For example, a
  // user and a mediator without a ULM context take the three-argument form with a null in the
  // middle; testing ulmMirror first would lose the mediator whenever both are present.
  if (mediatorMirror) return std::make_shared<NativeQadeContext>(userMirror, ulmMirror, mediatorMirror);
  if (ulmMirror) return std::make_shared<NativeQadeContext>(userMirror, ulmMirror);
  return std::make_shared<NativeQadeContext>(userMirror);
}

}  // namespace

void NativeBindings::Install() {
  AdsRunnerBase::InstallNativeCalls(std::make_shared<NativeRunnerBaseCalls>());
  BannerUtils::InstallNativeCalls(std::make_shared<NativeBannerCalls>());
  // Passed as a factory: applier and reporter are made when the lambda runs, a new pair on each
  // run.
  ConsentManager::InstallNativeImplementation([] {
    return ConsentManager::ImplementationPair{std::make_shared<NativeConsentManagementApplier>(),
                                              std::make_shared<NativeConsentManagementReporter>()};
  });
  // Designated initialisers must follow the order in which NativeMirrors declares its fields;
  // swapping two entries here does not compile.
  NativeMirrors::Install(NativeMirrors{
      .clientOptions = [](const AdClientConfigOptions& options) -> std::shared_ptr<AdClientConfigOptions> {
        return std::make_shared<NativeAdClientConfigOptions>(options);
      },
      .userContext = [](UserContext& context) -> std::shared_ptr<UserContext> {
        // Takes a mutable reference where the neighbouring factories take a const one, because
        // Mirroring works on the given context itself.
        return NativeUserContext::Mirroring(context);
      },
      .ulmContext = [](const ULMContext& context) -> std::shared_ptr<ULMContext> {
        return std::make_shared<NativeULMContext>(context);
      },
      .mediatorContext = [](const MediatorContext& context) -> std::shared_ptr<MediatorContext> {
        return std::make_shared<NativeMediatorContext>(context);
      },
      .qadeContext = &NativeEngineContext,
  });
}

}  // namespace Qalvi::QADE
