#pragma once
// The engine context: the one object in which the game describes itself and its player to the engine
// at start-up. It holds the user, ULM and mediator contexts (shared, not copied, when a context is taken
// over from another) and the two consent settings, which it also hands to the consent manager and the
// consent reporter when written. It follows the implementation switch (ILazyImplementable.h): writing
// Implementation switches the members first, then builds the engine context's own mirror over the
// members' mirrors. That mirror is not updated afterwards: a member replaced after the switch reaches
// the native SDK only with the next switch. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/ILazyImplementable.h"
#include "Sdk/Ads/Engine/MediatorContext.h"
#include "Sdk/Ads/Engine/ULMContext.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE {

class QadeContext : public ILazyImplementable<QadeContext> {
 public:
  using UserContextPtr = std::shared_ptr<QADE::UserContext>;
  using ULMContextPtr = std::shared_ptr<QADE::ULMContext>;
  using MediatorContextPtr = std::shared_ptr<QADE::MediatorContext>;
  using Text = std::optional<std::string>;

  static constexpr std::string_view NOT_PROVIDED = "NOT_PROVIDED";

  // A new empty user context; the consent settings are not written.
  QadeContext();
  // Each of these takes the user context (a new one when none is given), then the ULM context, the
  // consent SDK's version, the mediator context and the passive mode, in that order.
  QadeContext(UserContextPtr userContext, Text usercentricsSdkVersion, bool cmpPassiveMode);
  QadeContext(UserContextPtr userContext, Text usercentricsSdkVersion, MediatorContextPtr mediatorContext,
              bool cmpPassiveMode);
  // The consent SDK's version is "NOT_PROVIDED".
  QadeContext(UserContextPtr userContext, ULMContextPtr ulmContext, MediatorContextPtr mediatorContext,
              bool cmpPassiveMode);
  QadeContext(UserContextPtr userContext, ULMContextPtr ulmContext, Text usercentricsSdkVersion,
              MediatorContextPtr mediatorContext, bool cmpPassiveMode);
  // Shares the other's user and ULM contexts, then writes its consent SDK's version, mediator context
  // and passive mode.
  explicit QadeContext(const QadeContext& other);
  QadeContext& operator=(const QadeContext&) = delete;

  InitializationConfiguration::Implementation Implementation() const override { return switch_.Value(); }
  // Switches the present members, then this context. For Native the mirror is built over the members'
  // mirrors by the installed engine-context factory: over all three when all are present, else over the
  // user mirror alone. A member without a native mirror of its kind logs the warning "QadeContext:
  // Failed to create QadeContext! …" and leaves this context as it was; the members stay switched.
  void SetImplementation(InitializationConfiguration::Implementation implementation) override;
  QadeContext* RawImplementation() const override { return switch_.Raw(); }
  bool IsNative() const { return switch_.IsNative(); }

  const UserContextPtr& UserContext() const { return userContext_; }
  // A new empty user context when none is given.
  void SetUserContext(UserContextPtr userContext);
  const ULMContextPtr& ULMContext() const { return ulmContext_; }
  void SetULMContext(ULMContextPtr ulmContext) { ulmContext_ = std::move(ulmContext); }
  const MediatorContextPtr& MediatorContext() const { return mediatorContext_; }
  void SetMediatorContext(MediatorContextPtr mediatorContext) { mediatorContext_ = std::move(mediatorContext); }

  // Consent passive mode: the game shows the consent dialog itself. Also the consent manager's.
  bool EnableCmpPassiveMode() const { return enableCmpPassiveMode_; }
  void SetEnableCmpPassiveMode(bool enabled);
  // The consent-management SDK's version, reported with consent events. Also the consent reporter's.
  const Text& UsercentricsSdkVersion() const { return usercentricsSdkVersion_; }
  void SetUsercentricsSdkVersion(Text version);

 private:
  ImplementationSwitch<QadeContext> switch_;
  bool enableCmpPassiveMode_ = false;
  Text usercentricsSdkVersion_;
  UserContextPtr userContext_;
  ULMContextPtr ulmContext_;
  MediatorContextPtr mediatorContext_;
};

}  // namespace Qalvi::QADE
