#include "Sdk/Ads/Engine/QadeContext.h"

#include <utility>

#include "Base/Exception.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManagementReporter.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/NativeMirrors.h"

namespace Qalvi::QADE {

namespace {

constexpr std::string_view kWrongRawImplementation =
    "QadeContext: Failed to create QadeContext! The RawImplementations of the passed UserContext or ULMContext "
    "are either null or are of the wrong type.";

// The member's native mirror; a member whose raw implementation is not one cannot be passed on.
template <class Member>
std::shared_ptr<Member> MirrorOf(const Member& member) {
  if (!member.IsNative() || member.RawImplementation() != member.NativeMirror().get()) {
    throw sys::InvalidCastException("The member's raw implementation is not a native mirror.");
  }
  return member.NativeMirror();
}

}  // namespace

QadeContext::QadeContext() : userContext_(std::make_shared<QADE::UserContext>()) {}

QadeContext::QadeContext(UserContextPtr userContext, Text usercentricsSdkVersion, bool cmpPassiveMode) {
  SetUserContext(std::move(userContext));
  SetUsercentricsSdkVersion(std::move(usercentricsSdkVersion));
  SetEnableCmpPassiveMode(cmpPassiveMode);
}

QadeContext::QadeContext(UserContextPtr userContext, Text usercentricsSdkVersion, MediatorContextPtr mediatorContext,
                         bool cmpPassiveMode) {
  SetUserContext(std::move(userContext));
  SetUsercentricsSdkVersion(std::move(usercentricsSdkVersion));
  SetMediatorContext(std::move(mediatorContext));
  SetEnableCmpPassiveMode(cmpPassiveMode);
}

QadeContext::QadeContext(UserContextPtr userContext, ULMContextPtr ulmContext, MediatorContextPtr mediatorContext,
                         bool cmpPassiveMode)
    : QadeContext(std::move(userContext), std::move(ulmContext), std::string(NOT_PROVIDED), std::move(mediatorContext),
                  cmpPassiveMode) {}

QadeContext::QadeContext(UserContextPtr userContext, ULMContextPtr ulmContext, Text usercentricsSdkVersion,
                         MediatorContextPtr mediatorContext, bool cmpPassiveMode) {
  SetUserContext(std::move(userContext));
  SetULMContext(std::move(ulmContext));
  SetUsercentricsSdkVersion(std::move(usercentricsSdkVersion));
  SetMediatorContext(std::move(mediatorContext));
  SetEnableCmpPassiveMode(cmpPassiveMode);
}

QadeContext::QadeContext(const QadeContext& other)
    : ILazyImplementable<QadeContext>(), userContext_(other.userContext_), ulmContext_(other.ulmContext_) {
  SetUsercentricsSdkVersion(other.usercentricsSdkVersion_);
  SetMediatorContext(other.mediatorContext_);
  SetEnableCmpPassiveMode(other.enableCmpPassiveMode_);
}

void QadeContext::SetUserContext(UserContextPtr userContext) {
  userContext_ = userContext ? std::move(userContext) : std::make_shared<QADE::UserContext>();
}

void QadeContext::SetEnableCmpPassiveMode(bool enabled) {
  enableCmpPassiveMode_ = enabled;
  ConsentManager::Instance()->SetEnablePassiveMode(enabled);
}

void QadeContext::SetUsercentricsSdkVersion(Text version) {
  usercentricsSdkVersion_ = std::move(version);
  ConsentManagementReporter::SetUsercentricsSdkVersion(usercentricsSdkVersion_.value_or(""));
}

void QadeContext::SetImplementation(InitializationConfiguration::Implementation implementation) {
  if (userContext_) userContext_->SetImplementation(implementation);
  if (ulmContext_) ulmContext_->SetImplementation(implementation);
  if (mediatorContext_) mediatorContext_->SetImplementation(implementation);
  try {
    switch_.Switch(implementation, *this, [this]() -> std::shared_ptr<QadeContext> {
      const auto& factory = NativeMirrors::Installed().qadeContext;
      if (!factory) return nullptr;
      if (userContext_ && ulmContext_ && mediatorContext_) {
        return factory(MirrorOf(*userContext_), MirrorOf(*ulmContext_), MirrorOf(*mediatorContext_));
      }
      return factory(userContext_ ? MirrorOf(*userContext_) : nullptr, nullptr, nullptr);
    });
  } catch (const sys::InvalidCastException&) {
    AdLogger::Warning(kWrongRawImplementation);
  }
}

}  // namespace Qalvi::QADE
