/*
 * Keeps one optional timed reward that three sources act on: the advertising service's dismissed
 * event starts or renews it, a once-a-minute routine reports or clears it, and the pause listener
 * schedules a reminder for it. Awake loads the stored reward and subscribes, and Start then clears
 * an expired one or begins ticking, so Awake has to run first. Callbacks given to longer-lived
 * objects reach the manager through a weak pointer to `_self`, which goes with it. Changes are
 * announced through the public events.
 */
#include "Game/Shell/Ads/RewardedVideoManager.h"

#include <utility>

#include "Base/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Routine.h"
#include "Game/Shell/Ads/AdEngineAccess.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Notifications/INotificationProvider.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::Shell {
namespace {

namespace Advertising = TovelGames::Framework::Services::Advertising;
using Assets::Scripts::Framework::SceneAttach::SceneAttachment;
using TovelGames::Framework::Services::Analytics::AnalyticsStringMap;

const TovelGames::Framework::Core::Logging::Logger& logger() {
  return TovelGames::Framework::Core::Logging::Logger::Factory::Create<RewardedVideoManager>();
}

// The same 30 minutes are written out as text in RemindBeforeTheEnd, so the two must change
// together.
constexpr sys::TimeSpan kReminderLead = sys::TimeSpan(30 * sys::TimeSpan::TicksPerMinute);
constexpr float kTickSeconds = 60.0F;

// Null while the service or its rewarded API is missing, so callers check the result.
std::shared_ptr<Advertising::AdTypes::IAdTypeApiRewardedAd> RewardedApi() {
  const auto service = AdEngineAccess::Advertising();
  return service ? service->RewardedAd() : nullptr;
}

// Runs `action` with the rewarded API once the engine has started; nothing when its start failed.
void WhenEngineStarted(std::function<void(Advertising::AdTypes::IAdTypeApiRewardedAd& api)> action) {
  AdEngineAccess::WhenEngineStarted([action = std::move(action)](Advertising::IAdvertisingService& service) {
    if (const auto api = service.RewardedAd()) action(*api);
  });
}

// Counts unscaled time, so a changed time scale neither slows nor stops it. The routine ends by
// itself once the manager is gone or `tick` returns false.
stavo::Routine Ticker(std::weak_ptr<RewardedVideoManager*> manager, std::function<bool(RewardedVideoManager&)> tick) {
  float elapsed = 0.0F;
  for (;;) {
    if (elapsed > kTickSeconds) {
      const auto alive = manager.lock();
      if (!alive || !tick(**alive)) co_return;
      // Takes off one full interval instead of resetting to zero, so the overshoot counts towards
      // the next tick: 60.4 s leaves 0.4 s.
      elapsed -= kTickSeconds;
    }
    elapsed += stavo::Time::unscaledDeltaTime();
    co_yield stavo::NextFrame{};
  }
}

}  // namespace

std::shared_ptr<RewardedVideoManager> RewardedVideoManager::Bound() {
  // The registry is keyed by the interface; if another implementation is bound there, the cast
  // gives null.
  return std::dynamic_pointer_cast<RewardedVideoManager>(PlovixServiceProvider::GetService<IRewardedVideoManager>());
}

void RewardedVideoManager::Awake() {
  const auto db = ServiceProvider::GetDB();
  activeReward.reset();
  if (db->HasKey(REWARD_KEY)) {
    activeReward = RewardedVideoState::FromJson(db->GetString(REWARD_KEY, std::nullopt).value_or(""));
    // A stored reward that cannot be read is dropped, not kept to fail again at every start.
    if (!activeReward) {
      logger().Warn("Unreadable timed reward under \"reward_key\" removed");
      db->Remove(REWARD_KEY);
      db->PersistData();
    }
  }
  if (const auto api = RewardedApi()) {
    // Remembered weakly, so that Destroy unsubscribes from the same API object without keeping it
    // alive.
    _subscribedApi = api;
    std::weak_ptr<RewardedVideoManager*> self = _self;
    _dismissedSubscription = api->OnDismissed().Subscribe(
        [self](Advertising::AdEventArgs::AdEventSender, const Advertising::AdEventArgs::RewardedAdEventArgs& args) {
          if (const auto alive = self.lock()) (*alive)->HandleDismissed(args);
        });
  }
  std::weak_ptr<RewardedVideoManager*> self = _self;
  _pauseListener = [self](bool isPaused) {
    if (const auto alive = self.lock()) (*alive)->RemindBeforeTheEnd(isPaused);
  };
  SceneAttachment::AddPauseListener(_pauseListener);
}

// A stored reward that ran out while the game was closed is cleared here, which also raises
// OnRewardExpire; one still running gets its ticker.
void RewardedVideoManager::Start() {
  if (!activeReward) return;
  if (activeReward->isExpired()) {
    ClearExpiredReward();
  } else if (!_timeCoroutine) {
    _timeCoroutine = SceneAttachment::AttachCoroutine(Ticker(_self, [](RewardedVideoManager& manager) { return manager.Tick(); }));
  }
}

void RewardedVideoManager::Destroy() {
  if (const auto api = _subscribedApi.lock()) api->OnDismissed().Unsubscribe(_dismissedSubscription);
  _subscribedApi.reset();
  SceneAttachment::RemovePauseListener(_pauseListener);
}

bool RewardedVideoManager::isVideoAvailable() const {
  const auto service = AdEngineAccess::Advertising();
  if (!service || !service->IsInitialized()) return false;
  const auto api = service->RewardedAd();
  return api && api->IsAvailable();
}

// May be called before the engine has started: the check and the request then wait for the start.
void RewardedVideoManager::PrepareRewardedVideo() {
  WhenEngineStarted([](Advertising::AdTypes::IAdTypeApiRewardedAd& api) {
    if (!api.IsAvailable()) api.Precache();
  });
}

// `callback` is separate from the timed reward, which HandleDismissed starts from the dismissed
// event. A video that ends without credit does not run it, and without a rewarded API nothing
// happens at all.
void RewardedVideoManager::ShowVideo(std::function<void()> callback, std::optional<RewardedSurfaces> rewardedSurfaces) {
  const auto api = RewardedApi();
  if (!api) return;
  // The handler below is given to the API itself, so a strong pointer in it could keep the API
  // alive through its own handler.
  std::weak_ptr<Advertising::AdTypes::IAdTypeApiRewardedAd> weakApi = api;
  api->CreateGuardFailedToDisplayZone(
         [weakApi, callback = std::move(callback)](bool, const Advertising::AdEventArgs::RewardedAdEventArgs* dismissed,
                                                   const Advertising::AdEventArgs::RewardedAdFailedToDisplayEventArgs*) {
           if (dismissed && dismissed->DidReceiveCredit && callback) callback();
           // The next video starts loading whatever the outcome.
           const auto next = weakApi.lock();
           if (next && !next->IsAvailable()) next->Precache();
         })
      ->ShowIfAvailableOrPrecache(SurfaceName(rewardedSurfaces));
}

void RewardedVideoManager::NotifyRewardedAd(Advertising::AdTypes::RewardedAdNotificationType notificationType,
                                            std::optional<RewardedSurfaces> rewardedSurface) {
  // The surface name is built now and stored in the action, which may run later.
  WhenEngineStarted([notificationType, surface = SurfaceName(rewardedSurface)](
                        Advertising::AdTypes::IAdTypeApiRewardedAd& api) { api.Notify(notificationType, surface); });
}

void RewardedVideoManager::TrackEvent(const std::string& type) {
  AnalyticsStringMap parameters;
  parameters.Set("type", type);
  ServiceProvider::GetAnalytics()->TrackEvent("mainRewardedVideo", parameters);
}

void RewardedVideoManager::ExpireActiveReward() {
  activeReward.reset();
  OnRewardExpire.Raise(*this);
}

void RewardedVideoManager::HandleDismissed(const Advertising::AdEventArgs::RewardedAdEventArgs& args) {
  if (args.DidReceiveCredit) {
    // Comes before the event, so that listeners to OnRewardReceived already find the new reward in
    // `activeReward`.
    StartTimedReward();
    OnRewardReceived.Raise(*this);
  } else {
    OnRewardDismiss.Raise(*this);
  }
}

void RewardedVideoManager::StartTimedReward() {
  // Replaces a running reward and does not extend it: with a duration of 7200 s, a video credited
  // after 3000 s leaves 7200 s again, not 11400 s.
  activeReward = RewardedVideoState(sys::DateTime::UtcNow(), sys::TimeSpan::FromSeconds(duration), multiplier);
  ServiceProvider::GetDB()->SetString(REWARD_KEY, activeReward->ToJson(), true);
  OnRewardActive.Raise(*this);
  // A ticker already running serves the new reward too; a second one would raise OnRewardUpdate
  // twice a minute.
  if (!_timeCoroutine) {
    _timeCoroutine = SceneAttachment::AttachCoroutine(Ticker(_self, [](RewardedVideoManager& manager) { return manager.Tick(); }));
  }
}

void RewardedVideoManager::ClearExpiredReward() {
  // Emptied before the event, so that a listener asking hasActiveRerward gets false and draws the
  // passive state.
  activeReward.reset();
  OnRewardExpire.Raise(*this);
  const auto db = ServiceProvider::GetDB();
  db->Remove(REWARD_KEY);
  db->PersistData();
}

// The tick that finds the reward expired still returns true; the next one, about a minute later,
// finds none and ends the routine. A reward started between the two is picked up by the same
// routine.
bool RewardedVideoManager::Tick() {
  if (!activeReward) {
    // Dropped as the routine ends, so that the next StartTimedReward attaches a new ticker.
    _timeCoroutine.reset();
    return false;
  }
  if (activeReward->isExpired()) {
    ClearExpiredReward();
  } else {
    OnRewardUpdate.Raise(*this);
  }
  return true;
}

void RewardedVideoManager::RemindBeforeTheEnd(bool isPaused) {
  // Only going into pause counts, and only with at least 30 minutes left: with 45 left the
  // reminder comes in 15 minutes, with 29 there is none.
  if (!isPaused || !activeReward || activeReward->remainingTime() < kReminderLead) return;
  auto& locator = TovelGames::Framework::Core::ServiceLocator::Instance();
  if (!locator.HasService<INotificationProvider>()) return;
  const auto text =
      ServiceProvider::GetLocalization()->GetString(LocalizationKeys::X_MINUTES_LEFT_FOR_VIDEO_REWARD).value_or("");
  // Adds the negated lead: a reward ending at 18:00 local time gives 17:30.
  const sys::DateTime fireTime = activeReward->expirationTime().ToLocalTime() + (sys::TimeSpan() - kReminderLead);
  locator.GetService<INotificationProvider>()->SendNotification(ReminderNotificationId, "Plovix",
                                                                 sys::Format(text, std::string("30")), fireTime);
}

}  // namespace Plovix::Shell
