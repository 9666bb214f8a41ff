#pragma once
// Shows rewarded videos through the advertising service's guards and turns every credited video into
// a timed reward of `duration` seconds, stored under "reward_key" so that it survives restarts and
// ticked once a minute. Bound once in the scene registry for the rest of the run. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Game/Shell/Ads/IRewardedVideoManager.h"
#include "Game/Shell/Ads/RewardedSurfaces.h"
#include "Game/Shell/Ads/RewardedVideoState.h"
#include "Game/Shell/SceneAttach/SceneAttachment.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/RewardedAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdTypeApiRewardedAd.h"
#include "Source/Framework/Services/Advertising/AdTypes/RewardedAdNotificationType.h"

namespace Plovix::Shell {

class RewardedVideoManager final : public IRewardedVideoManager {
 public:
  using RewardedVideoHandler = sys::Event<RewardedVideoManager&>;

  static constexpr const char* REWARD_KEY = "reward_key";
  // The notification that reminds a player away from the game of a reward about to end.
  static constexpr std::int32_t ReminderNotificationId = 100;

  // `duration` in seconds.
  RewardedVideoManager(std::int32_t duration, std::int32_t multiplier) : duration(duration), multiplier(multiplier) {}

  RewardedVideoHandler OnRewardActive;
  RewardedVideoHandler OnRewardExpire;
  RewardedVideoHandler OnRewardUpdate;
  RewardedVideoHandler OnRewardDismiss;
  RewardedVideoHandler OnRewardReceived;

  std::optional<RewardedVideoState> activeReward;
  const std::int32_t duration;
  const std::int32_t multiplier;

  // The one bound in the scene registry (under IRewardedVideoManager), or none.
  static std::shared_ptr<RewardedVideoManager> Bound();

  void Awake() override;
  void Start() override;
  void Destroy() override;

  bool isVideoAvailable() const override;
  bool hasActiveRerward() const override { return activeReward.has_value(); }
  void PrepareRewardedVideo() override;

  // `callback` runs once when the video ends with a credited reward.
  void ShowVideo(std::function<void()> callback, std::optional<RewardedSurfaces> rewardedSurfaces);
  void NotifyRewardedAd(TovelGames::Framework::Services::Advertising::AdTypes::RewardedAdNotificationType notificationType,
                        std::optional<RewardedSurfaces> rewardedSurface);
  // "mainRewardedVideo" with its one parameter "type".
  static void TrackEvent(const std::string& type);
  void ExpireActiveReward();

 private:
  void HandleDismissed(const TovelGames::Framework::Services::Advertising::AdEventArgs::RewardedAdEventArgs& args);
  void StartTimedReward();
  void ClearExpiredReward();
  // False once there is no reward left to tick.
  bool Tick();
  void RemindBeforeTheEnd(bool isPaused);

  std::optional<stavo::RoutineHandle> _timeCoroutine;
  // The ticker and the pause listener outlive no manager: they hold this weakly.
  std::shared_ptr<RewardedVideoManager*> _self = std::make_shared<RewardedVideoManager*>(this);
  std::weak_ptr<TovelGames::Framework::Services::Advertising::AdTypes::IAdTypeApiRewardedAd> _subscribedApi;
  sys::SubscriptionId _dismissedSubscription = 0;
  Assets::Scripts::Framework::SceneAttach::SceneAttachment::PauseListener _pauseListener;
};

}  // namespace Plovix::Shell
