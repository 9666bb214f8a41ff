// The per-type ad operations and the targeting operations: each becomes one or two facade calls.

#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Source/Framework/Services/Advertising/Analytics/BreadcrumbRecorder.h"
#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

namespace {

// Passes banner, interstitial, prestitial, rewarded and custom content requests for a named slot
// on to the engine facade, and writes player data into the engine's user context. While phase 2 of
// the sunset is on, show and precache requests raise a failure event, hide and destroy requests do
// nothing, and queries answer false or no value, all without asking the facade. Outside phase 2 a
// null facade ends a request quietly after its log lines. Two things are remembered between calls:
// the position for the next banner and a stack of precached prestitial slots. The targeting
// setters all go through WithUserContext.
bool IsPhase2() { return Compliance::SunsetActivation::IsPhase2(); }

// Builds the shared log text: "Showing", "Banner Ad" and slot "main" give "Showing Banner Ad of
// 'main' AdSlot."
std::string Action(std::string_view action, std::string_view kind, const std::string& slot) {
  return std::string(action) + " " + std::string(kind) + " of '" + slot + "' AdSlot.";
}

}  // namespace

// Translates the game's position into the engine's. A value outside the three cases is logged as
// its number and gives no result, so each caller picks its own fallback.
std::optional<Engine::BannerPosition> QADEInternal::TryGetBannerPosition(BannerPosition position) const {
  switch (position) {
    case BannerPosition::TopCenter:
      return Engine::BannerPosition::Top;
    case BannerPosition::BottomCenter:
      return Engine::BannerPosition::Bottom;
    case BannerPosition::Centered:
      return Engine::BannerPosition::Middle;
  }
  _logger.Error("Unhandled Banner Position Type: {0}", static_cast<std::int32_t>(position));
  return std::nullopt;
}

// The configured position can itself have no engine counterpart; the banner then goes to the top.
Engine::BannerPosition QADEInternal::DefaultBannerPosition() const {
  return TryGetBannerPosition(_adsContext.GetConfigDefaultBannerPosition()).value_or(Engine::BannerPosition::Top);
}

void QADEInternal::SetPosition(const std::string& /*adSlot*/, BannerPosition position, bool /*useSafeAreaOnly*/) {
  // Applies to the next banner created, whatever its slot; a banner that exists keeps its place.
  const auto enginePosition = TryGetBannerPosition(position);
  // A position that cannot be translated leaves the earlier choice in force.
  if (!enginePosition) return;
  _currentBannerPosition = enginePosition;
  _logger.Debug("Set Banner Position={0}", static_cast<std::int32_t>(*enginePosition));
}

void QADEInternal::ShowBannerAd(const std::string& adSlot) {
  if (IsPhase2()) {
    // The caller still gets an outcome in phase 2: the failure is raised before this method
    // returns, so handlers run inside the call.
    _onBannerAdFailedToDisplay.Raise(AdapterSender(), AdEventArgs::BannerAdFailedToDisplayEventArgs());
    return;
  }
  _logger.Debug(Action("Showing", "Banner Ad", adSlot));
  BreadcrumbRecorder::Log("Show Banner Ad");
  const auto facade = Facade();
  if (!facade) return;
  // The banner is created on its first show. A later show of the same slot skips creation, which
  // is why a new position has no effect until the banner is destroyed and shown again.
  if (!facade->IsBannerAdExists(adSlot)) {
    // The argument of value_or is evaluated even when a position was set, so the configured
    // default is read, and possibly logged as unhandled, at each creation.
    facade->CreateBannerAd(adSlot, _currentBannerPosition.value_or(DefaultBannerPosition()), /*useSafeAreaOnly=*/true);
  }
  facade->ShowBannerAd(adSlot);
}

void QADEInternal::HideBannerAd(const std::string& adSlot) {
  // Hiding has no failure event to raise, so phase 2 simply ends the call.
  if (IsPhase2()) return;
  _logger.Debug(Action("Hiding", "Banner Ad", adSlot));
  BreadcrumbRecorder::Log("Hide Banner Ad");
  if (const auto facade = Facade()) facade->HideBannerAd(adSlot);
}

void QADEInternal::DestroyBannerAd(const std::string& adSlot) {
  if (IsPhase2()) return;
  _logger.Debug(Action("Destroying", "Banner Ad", adSlot));
  BreadcrumbRecorder::Log("Destroy Banner Ad");
  if (const auto facade = Facade()) facade->DestroyBannerAd(adSlot);
}

bool QADEInternal::BannerAdExists(const std::string& adSlot) {
  // Phase 2 is treated like a missing facade, so the query needs one null test for both and
  // answers false.
  const auto facade = IsPhase2() ? nullptr : Facade();
  return facade && facade->IsBannerAdExists(adSlot);
}

void QADEInternal::PrecacheInterstitialAd(const std::string& adSlot) {
  if (IsPhase2()) {
    // Raised in place of the load: the game hears of a failed load without the facade being asked
    // for one.
    _onInterstitialAdFailedToLoad.Raise(AdapterSender(),
                                        AdEventArgs::InterstitialAdFailedToLoadEventArgs(std::nullopt));
    return;
  }
  _logger.Debug(Action("Precaching", "Interstitial Ad", adSlot));
  BreadcrumbRecorder::Log("Precache Interstitial Ad");
  if (const auto facade = Facade()) facade->PrecacheInterstitialAd(adSlot);
}

void QADEInternal::ShowInterstitialAd(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) {
  if (IsPhase2()) {
    // The surface name travels back in the event, so the listener can tell which placement asked
    // for the ad.
    _onInterstitialAdFailedToDisplay.Raise(AdapterSender(),
                                           AdEventArgs::InterstitialAdFailedToDisplayEventArgs(surfaceName));
    return;
  }
  _logger.Debug(Action("Showing", "Interstitial Ad", adSlot));
  // Availability is read before the show request and only recorded. It does not gate the show: an
  // unavailable ad is still passed on, and the facade decides what follows.
  BreadcrumbRecorder::Log(sys::Format("Show Interstitial Ad, Available: {0}", IsInterstitialAdAvailable(adSlot)));
  if (const auto facade = Facade()) facade->ShowInterstitialAd(adSlot, surfaceName);
}

void QADEInternal::DestroyInterstitialAd(const std::string& adSlot) {
  if (IsPhase2()) return;
  _logger.Debug(Action("Destroying", "Interstitial Ad", adSlot));
  BreadcrumbRecorder::Log("Destroy Interstitial Ad");
  if (const auto facade = Facade()) facade->DestroyInterstitialAd(adSlot);
}

bool QADEInternal::InterstitialAdExists(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  return facade && facade->IsInterstitialAdExists(adSlot);
}

// Stricter than InterstitialAdExists: the facade must return an ad object for the slot, and that
// object must report itself available.
bool QADEInternal::IsInterstitialAdAvailable(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  const auto ad = facade ? facade->GetInterstitialAd(adSlot) : nullptr;
  return ad && ad->Available();
}

AdEventArgs::NullableText QADEInternal::GetInterstitialAdOfferImageUrl(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  const auto icon = facade ? facade->GetInterstitialBrandedHudIcon(adSlot) : std::nullopt;
  // Absence has two levels, no icon at all or an icon without a URL, and both reach the caller as
  // no value.
  return icon ? icon->url : std::nullopt;
}

// The slot is pushed before the facade is looked up, so it is remembered even if there is no
// facade. In phase 2 the method returns before the push and the stack stays as it was.
void QADEInternal::PrecachePrestitialAd(const std::string& adSlot) {
  if (IsPhase2()) {
    _onPrestitialAdFailedToLoad.Raise(AdapterSender(), AdEventArgs::PrestitialAdFailedToLoadEventArgs());
    return;
  }
  // The engine's prestitial events name no slot: the one to destroy at the end is the latest precached.
  _precachedPrestitialAdSlots.push(adSlot);
  _logger.Debug(Action("Precaching", "Prestitial Ad", adSlot));
  if (const auto facade = Facade()) facade->PrecachePrestitialAd(adSlot);
}

void QADEInternal::ShowPrestitialAd(const std::string& adSlot) {
  if (IsPhase2()) {
    _onPrestitialAdFailedToDisplay.Raise(AdapterSender(), AdEventArgs::PrestitialAdFailedToDisplayEventArgs());
    return;
  }
  _logger.Debug(Action("Showing", "Prestitial Ad", adSlot));
  if (const auto facade = Facade()) facade->ShowPrestitialAd(adSlot);
}

void QADEInternal::DestroyPrestitialAd(const std::string& adSlot) {
  if (IsPhase2()) return;
  _logger.Debug(Action("Destroying", "Prestitial Ad", adSlot));
  if (const auto facade = Facade()) facade->DestroyPrestitialAd(adSlot);
}

bool QADEInternal::PrestitialAdExists(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  return facade && facade->IsPrestitialAdExists(adSlot);
}

// Needs both an ad object for the slot and its own report of availability; phase 2 and a null
// facade give false.
bool QADEInternal::IsPrestitialAdAvailable(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  const auto ad = facade ? facade->GetPrestitialAd(adSlot) : nullptr;
  return ad && ad->Available();
}

void QADEInternal::PrecacheRewardedAd(const std::string& adSlot) {
  if (IsPhase2()) {
    _onRewardedAdFailedToLoad.Raise(AdapterSender(), AdEventArgs::RewardedAdFailedToLoadEventArgs(std::nullopt));
    return;
  }
  _logger.Debug(Action("Precaching", "Rewarded Ad", adSlot));
  BreadcrumbRecorder::Log("Precache Rewarded Ad");
  if (const auto facade = Facade()) facade->PrecacheRewardedAd(adSlot);
}

void QADEInternal::ShowRewardedAd(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) {
  if (IsPhase2()) {
    _onRewardedAdFailedToDisplay.Raise(AdapterSender(), AdEventArgs::RewardedAdFailedToDisplayEventArgs(surfaceName));
    return;
  }
  _logger.Debug(Action("Showing", "Rewarded Ad", adSlot));
  // As with interstitials, the breadcrumb records availability at the moment of the request and
  // the show goes ahead either way.
  BreadcrumbRecorder::Log(sys::Format("Show Rewarded Ad, Available: {0}", IsRewardedAdAvailable(adSlot)));
  if (const auto facade = Facade()) facade->ShowRewardedAd(adSlot, surfaceName);
}

void QADEInternal::DestroyRewardedAd(const std::string& adSlot) {
  if (IsPhase2()) return;
  _logger.Debug(Action("Destroying", "Rewarded Ad", adSlot));
  BreadcrumbRecorder::Log("Destroy Rewarded Ad");
  if (const auto facade = Facade()) facade->DestroyRewardedAd(adSlot);
}

bool QADEInternal::RewardedAdExists(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  return facade && facade->IsRewardedAdExists(adSlot);
}

bool QADEInternal::IsRewardedAdAvailable(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  const auto ad = facade ? facade->GetRewardedAd(adSlot) : nullptr;
  return ad && ad->Available();
}

// Same two-level lookup as for interstitials, but through the rewarded ad's own icon query.
AdEventArgs::NullableText QADEInternal::GetRewardedAdOfferImageUrl(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  const auto icon = facade ? facade->GetRewardedAdBrandedHudIcon(adSlot) : std::nullopt;
  return icon ? icon->url : std::nullopt;
}

// The flags value can carry several notifications at once. Each one set is forwarded in the order
// of the list below, and all of them share one breadcrumb.
void QADEInternal::Notify(const std::string& adSlot, AdTypes::RewardedAdNotificationType flags,
                          const AdEventArgs::NullableText& surfaceName) {
  using Flag = AdTypes::RewardedAdNotificationType;
  const auto facade = IsPhase2() ? nullptr : Facade();
  if (!facade) return;
  // Used only for the log and the breadcrumb. The facade receives surfaceName itself, so it can
  // still tell a missing name from an empty one.
  const std::string surface = surfaceName.value_or("");
  std::string report;
  // A new notification type has to be added both to this list and to the switch: without the first
  // it is never tested, without the second it is reported but not forwarded.
  for (const Flag flag :
       {Flag::DidPrompt, Flag::DidPromptAccept, Flag::DidSurface, Flag::DidSurfaceClick, Flag::DidNotOfferAd}) {
    if (!HasFlag(flags, flag)) continue;
    _logger.Debug("Notifying Rewarded Ad of '{0}' AdSlot with Flag={1}, SurfaceName={2}.", adSlot,
                  AdTypes::NameOf(flag), surface);
    switch (flag) {
      case Flag::DidPrompt:
        facade->DidPromptRewardedAd(adSlot, surfaceName);
        break;
      case Flag::DidPromptAccept:
        facade->DidPromptAcceptRewardedAd(adSlot, surfaceName);
        break;
      case Flag::DidSurface:
        facade->DidSurfaceRewardedAd(adSlot, surfaceName);
        break;
      case Flag::DidSurfaceClick:
        facade->DidSurfaceClickRewardedAd(adSlot, surfaceName);
        break;
      case Flag::DidNotOfferAd:
        // The one notification forwarded without a surface name, although the report below still
        // prints it.
        facade->DidNotOfferAdRewardedAd(adSlot);
        break;
    }
    // The separator goes in front of each entry but the first. With two flags set and surface
    // "shop", the report is the first flag's name, ": shop, ", the second flag's name and ":
    // shop".
    if (!report.empty()) report += ", ";
    report += AdTypes::NameOf(flag) + ": " + surface;
  }
  // With none of the listed flags set the report stays empty and no breadcrumb is left.
  if (!report.empty()) BreadcrumbRecorder::Log("Rewarded Ad Surface Reporting: " + report);
}

void QADEInternal::PrecacheCustomContent(const std::string& adSlot) {
  if (IsPhase2()) {
    // This failure is raised with the service as sender, where the ad types above use the adapter.
    // The slot is part of the arguments, so listeners can match it to their request.
    _onCustomContentFailedToLoad.Raise(ServiceSender(),
                                       AdEventArgs::CustomContentFailedToLoadEventArgs("Sunset", adSlot));
    return;
  }
  _logger.Debug(Action("Precaching", "CustomContent", adSlot));
  if (const auto facade = Facade()) facade->LoadCustomContentLoader(adSlot);
}

void QADEInternal::DestroyCustomContent(const std::string& adSlot) {
  if (IsPhase2()) return;
  _logger.Debug(Action("Destroying", "CustomContent", adSlot));
  if (const auto facade = Facade()) facade->DestroyCustomContentLoader(adSlot);
}

bool QADEInternal::CustomContentExists(const std::string& adSlot) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  return facade && facade->IsCustomContentExists(adSlot);
}

// Without a slot only the log line is written. With one, the ordinary destroy call does the work
// and adds its own log line and breadcrumb.
void QADEInternal::DestroyPresentedInterstitialAd(const std::optional<std::string>& slot) {
  if (IsPhase2()) return;
  _logger.Debug("Destroying the Interstitial ad because end of lifecycle.");
  if (slot) DestroyInterstitialAd(*slot);
}

void QADEInternal::DestroyPresentedRewardedAd(const std::optional<std::string>& slot) {
  if (IsPhase2()) return;
  _logger.Debug("Destroying the Rewarded ad because end of lifecycle.");
  if (slot) DestroyRewardedAd(*slot);
}

// Takes the most recently precached slot off the stack: after precaching "a" and then "b", the
// first call destroys "b" and the next one "a". An empty stack ends the call. Phase 2 is not
// tested here, so a slot is popped even then, and DestroyPrestitialAd stops before the facade.
void QADEInternal::DestroyPresentedPrestitialAd() {
  if (_precachedPrestitialAdSlots.empty()) return;
  // Must be a copy: pop destroys the element that top refers to, and the slot is still needed
  // afterwards.
  const std::string slot = _precachedPrestitialAdSlots.top();
  _precachedPrestitialAdSlots.pop();
  _logger.Debug("Destroying the Prestitial ad because end of lifecycle.");
  DestroyPrestitialAd(slot);
}

// Runs write on the user context before returning, or not at all when phase 2 is on or the facade,
// its context or the user context is missing. Nothing is queued: a value set too early is dropped
// and has to be set again. Because write is not kept, callers can capture their arguments by
// reference.
void QADEInternal::WithUserContext(const std::function<void(Engine::UserContext&)>& write) {
  const auto facade = IsPhase2() ? nullptr : Facade();
  const auto context = facade ? facade->qadeContext() : nullptr;
  if (context && context->UserContext()) write(*context->UserContext());
}

// Writes both fields together, so an empty optional overwrites what was there. Logging out relies
// on this, passing no value for both.
void QADEInternal::WriteFacebookInfo(std::optional<std::string> facebookId, std::optional<std::string> token) {
  WithUserContext([&](Engine::UserContext& user) {
    // Moving out of the captured parameters is sound because WithUserContext calls the function at
    // most once.
    user.SetFacebookId(std::move(facebookId));
    user.SetFacebookToken(std::move(token));
  });
}

void QADEInternal::SetUserAuthInfo(const std::string& SNId, const std::string& SNQidId,
                                   const std::string& SNAuthToken) {
  WithUserContext([&](Engine::UserContext& user) { user.UserAuthInfo(SNId, SNQidId, SNAuthToken); });
}

void QADEInternal::SetAppNetworkUserId(const std::string& appNetworkUserId) {
  WithUserContext([&](Engine::UserContext& user) { user.SetAppNetworkUserId(appNetworkUserId); });
}

void QADEInternal::SetFacebookInfo(const std::string& facebookId, const std::string& tokenString) {
  WriteFacebookInfo(facebookId, tokenString);
}

// Id and token are set within one visit to the context, so either both setters are reached or
// neither is.
void QADEInternal::SetPobInfo(const std::string& pobId, const std::string& tokenString) {
  WithUserContext([&](Engine::UserContext& user) {
    user.SetPobId(pobId);
    user.SetPobToken(tokenString);
  });
}

void QADEInternal::SetQLiveInfo(const std::string& id, const std::string& tokenString) {
  WithUserContext([&](Engine::UserContext& user) {
    user.SetQLiveId(id);
    user.SetQLiveToken(tokenString);
  });
}

void QADEInternal::AddCustomTargetingParameter(const std::string& key, const std::string& value) {
  WithUserContext([&](Engine::UserContext& user) {
    // The engine refuses a key it already holds; the game's call must not fail for it.
    try {
      user.AddCustomTargetingParameter({key, value});
    } catch (const sys::ArgumentException&) {
      // To replace a value, the game calls RemoveCustomTargetingParameter first and then adds the
      // key again.
      _logger.Error("The targeting parameter '{0}' is already set; remove it before adding it again.", key);
    }
  });
}

void QADEInternal::RemoveCustomTargetingParameter(const std::string& key) {
  WithUserContext([&](Engine::UserContext& user) { user.RemoveCustomTargetingParameter(key); });
}

void QADEInternal::RemoveAllCustomTargetingParameters() {
  WithUserContext([](Engine::UserContext& user) { user.RemoveAllCustomTargetingParameters(); });
}

}  // namespace TovelGames::Framework::Services::Advertising::QADE
