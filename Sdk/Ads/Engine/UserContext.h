#pragma once
// The player's side of the engine context: the player id, the ids and tokens of the account systems,
// the signed-in social network's authorisation, custom targeting parameters and two request flags. It
// follows the implementation switch (ILazyImplementable.h): while native, every change is stored and
// then repeated on the native mirror, except RewardEnabled and OptionalFeatures, which never reach the
// native SDK. The player id has one process-wide home, the runner base's consent parameters: every
// user context reads it from there, and writing it also drives the start of consent management.
// Tokens are secrets: no text form of this class writes them and no log line may.
// Main thread only; SetPlayerIdCompleted may be subscribed from any thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Base/OrderedMap.h"
#include "Sdk/Ads/Engine/ILazyImplementable.h"
#include "Sdk/Ads/Engine/TargetingParameter.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

struct UserAuthInfo {
  // The user id in the signed-in social network.
  std::optional<std::string> snId;
  // The player's Qid.
  std::optional<std::string> snQid;
  std::optional<std::string> SnAuthToken;
};

class UserContext : public ILazyImplementable<UserContext>, public std::enable_shared_from_this<UserContext> {
 public:
  using Text = std::optional<std::string>;
  using TargetingParameterMap = sys::OrderedMap<std::string, TargetingParameter>;
  // (the context that completed, the consent manager's CmpEnabled)
  using SetPlayerIdCompletedEvent = sys::Event<UserContext&, bool>;

  // The keys under which AddToDictionary writes the context into a request.
  struct PropertyKeys {
    static constexpr std::string_view DOT = ".";
    static constexpr std::string_view ALTERNATE_USER_ID = "alternateUserId";
    static constexpr std::string_view ALTERNATE_USER_TOKEN = "alternateUserToken";
    static constexpr std::string_view APP_CLIENT = "appClient";
    static constexpr std::string_view APP_NETWORK_USER_ID = "alternateUserId.appNetworkUserId";
    static constexpr std::string_view PLAYER_ID = "alternateUserId.playerId";
    static constexpr std::string_view QLIVE_ID = "alternateUserId.qLiveId";
    static constexpr std::string_view QLIVE_TOKEN = "alternateUserToken.qliveToken";
    static constexpr std::string_view FACEBOOK_ID = "alternateUserId.facebookId";
    static constexpr std::string_view FACEBOOK_TOKEN = "alternateUserToken.facebookToken";
    static constexpr std::string_view POB_ID = "alternateUserId.pobId";
    static constexpr std::string_view POB_TOKEN = "alternateUserToken.pobToken";
    static constexpr std::string_view USER_AUTH_INFO = "user.authInfo";
    static constexpr std::string_view TARGETING_REWARD_ENABLED = "appClient.rewardEnabled";
    static constexpr std::string_view TARGETING_OPTIONAL_FEATURES = "appClient.optionalFeatures";
  };

  UserContext() = default;
  // Its mirror may outlive it (a pending auth-token action holds it): the mirror stops telling it.
  ~UserContext() override;
  UserContext(const UserContext&) = delete;
  UserContext& operator=(const UserContext&) = delete;

  InitializationConfiguration::Implementation Implementation() const override { return switch_.Value(); }
  // For Native the mirror is built by the installed user-context factory (NativeMirrors.h).
  void SetImplementation(InitializationConfiguration::Implementation implementation) override;
  UserContext* RawImplementation() const override { return switch_.Raw(); }
  const std::shared_ptr<UserContext>& NativeMirror() const { return switch_.Mirror(); }
  bool IsNative() const { return switch_.IsNative(); }

  // The process-wide player id, whichever user context wrote it.
  Text PlayerId() const;
  // Stores the id; a native context hands it to its mirror. Otherwise the id becomes the process-wide
  // one: before the native SDK has reported its mediator, SetPlayerIdCompleted is raised at once with the
  // consent manager's CmpEnabled; after the report the social network's token becomes the consent
  // parameters' auth token, and the write completes through a consent pass with them (whose completion
  // reaches SetPlayerIdCompleted only of a context held by a shared pointer, which the pass then keeps).
  virtual void SetPlayerId(Text playerId);

  const Text& AppNetworkUserId() const { return appNetworkUserId_; }
  virtual void SetAppNetworkUserId(Text id);
  const Text& QLiveId() const { return qLiveId_; }
  virtual void SetQLiveId(Text id);
  const Text& QLiveToken() const { return qLiveToken_; }
  virtual void SetQLiveToken(Text token);
  const Text& FacebookId() const { return facebookId_; }
  virtual void SetFacebookId(Text id);
  const Text& FacebookToken() const { return facebookToken_; }
  virtual void SetFacebookToken(Text token);
  const Text& PobId() const { return pobId_; }
  virtual void SetPobId(Text id);
  const Text& PobToken() const { return pobToken_; }
  virtual void SetPobToken(Text token);
  // Sent to the engine server only.
  bool RewardEnabled() const { return rewardEnabled_; }
  void SetRewardEnabled(bool enabled) { rewardEnabled_ = enabled; }
  const std::optional<std::vector<std::string>>& OptionalFeatures() const { return optionalFeatures_; }
  void SetOptionalFeatures(std::optional<std::vector<std::string>> features) {
    optionalFeatures_ = std::move(features);
  }

  // Replaces the social network's authorisation.
  virtual void UserAuthInfo(Text snId, Text snQid, Text snAuthToken);
  QADE::UserAuthInfo GetUserAuthInfo() const { return userAuthInfo_; }

  const TargetingParameterMap& TargetingParameters() const { return targetingParameters_; }
  // Refuses a key already present (sys::ArgumentException) and a parameter without key
  // (sys::ArgumentNullException); a refused parameter changes nothing and reaches no mirror.
  virtual void AddCustomTargetingParameter(const TargetingParameter& parameter);
  // Refuses no key (sys::ArgumentNullException); a key that is not present changes nothing, but a
  // native context still tells its mirror.
  virtual void RemoveCustomTargetingParameter(const Text& key);
  virtual void RemoveAllCustomTargetingParameters();

  SetPlayerIdCompletedEvent& SetPlayerIdCompleted() { return setPlayerIdCompleted_; }
  // Raises SetPlayerIdCompleted with this context when it has a handler.
  void OnSetPlayerIdCompleted(bool cmpEnabled);
  void ClearOnSetPlayerIdCompletedSubscriptions() { setPlayerIdCompleted_.Clear(); }

  // Writes the context into a request's "context" map under the PropertyKeys, each entry replacing one
  // of the same key: the ids and tokens that are not blank, the optional features, the authorisation
  // (only when none of its three parts is blank), every targeting parameter, and the reward flag last.
  void AddToDictionary(Core::Util::LooseMap& dict) const;

 private:
  ImplementationSwitch<UserContext> switch_;
  TargetingParameterMap targetingParameters_;
  QADE::UserAuthInfo userAuthInfo_;
  Text appNetworkUserId_;
  Text playerId_;
  Text qLiveId_;
  Text qLiveToken_;
  Text facebookId_;
  Text facebookToken_;
  Text pobId_;
  Text pobToken_;
  bool rewardEnabled_ = true;
  std::optional<std::vector<std::string>> optionalFeatures_ = std::vector<std::string>{"sendRequest"};
  SetPlayerIdCompletedEvent setPlayerIdCompleted_;
};

// A user context used only through its targeting operations; nothing in this system creates one.
class TargetingContext : public UserContext {
 public:
  void AddTargetingParameter(const TargetingParameter& parameter) { AddCustomTargetingParameter(parameter); }
  void RemoveTargetingParameter(const Text& key) { RemoveCustomTargetingParameter(key); }
  void RemoveTargetingParameters() { RemoveAllCustomTargetingParameters(); }
};

}  // namespace Qalvi::QADE
