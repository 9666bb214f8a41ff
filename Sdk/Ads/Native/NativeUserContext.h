#pragma once
// The native mirror of a user context: owns one "UserContext" object of the native ad SDK and turns
// each id, token, authorisation and targeting change into a call on it. Its own fields stay at their
// defaults (read the mirrored context, not the mirror), except the player id, which every user context
// reads from the process-wide consent parameters. Reward flag and optional features never reach the
// SDK. Main thread only.
//
// Writing the player id also drives consent: once the native SDK has reported its mediator, the
// mirror arms the native runner's auth-session completion for itself and asks the SDK for the auth
// session, whose answer continues consent management; before that report it completes at once. A
// mirror made by Mirroring passes its completions on to the context it mirrors.

#include <memory>

#include "Sdk/Ads/Engine/UserContext.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeUserContext final : public UserContext {
 public:
  // A new native user context with nothing set.
  NativeUserContext();
  // A new mirror carrying `context`'s state: the app-network user id and the player id unless blank,
  // then the forwarding of completions to `context`, the other ids and tokens unless blank, the
  // authorisation always (also when all three parts are absent), and every targeting parameter.
  // `context` owns the mirror and outlives it.
  static std::shared_ptr<NativeUserContext> Mirroring(UserContext& context);

  const NativeHandle& Handle() const { return handle_; }

  void SetPlayerId(Text playerId) override;
  void SetAppNetworkUserId(Text id) override;
  void SetQLiveId(Text id) override;
  void SetQLiveToken(Text token) override;
  void SetFacebookId(Text id) override;
  void SetFacebookToken(Text token) override;
  void SetPobId(Text id) override;
  void SetPobToken(Text token) override;
  void UserAuthInfo(Text snId, Text snQid, Text snAuthToken) override;
  // Sent only once the native interface is initialised: the SDK's helper class takes it.
  void AddCustomTargetingParameter(const TargetingParameter& parameter) override;
  void RemoveCustomTargetingParameter(const Text& key) override;
  void RemoveAllCustomTargetingParameters() override;

 private:
  NativeHandle handle_;
};

}  // namespace Qalvi::QADE
