// The facade's engine events and what they become: a breadcrumb, the end of a full-screen ad whose life
// is over, the advertising service's own event and the ad analytics, in that order.

#include <memory>
#include <string>
#include <vector>

#include "Base/Format.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/AdTypes/CustomContent.h"
#include "Source/Framework/Services/Advertising/Analytics/AdUtility.h"
#include "Source/Framework/Services/Advertising/Analytics/BreadcrumbRecorder.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Advertising/QADE/AdImpressionPayload.h"
#include "Source/Framework/Services/Advertising/QADE/AdRevenuePayload.h"
#include "Source/Framework/Services/Advertising/QADE/QADECustomContentInternal.h"
#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

namespace {

using AdEventArgs::NullableText;
using Engine::IQADEManager;

// Null-tolerant read of the slot name, used for interstitial and rewarded ads. A null ad and an ad
// without a name both give an empty optional, so the code after it has one case to handle. The
// result is a copy and stays usable when the ad is destroyed later in the same handler.
template <class TAd>
NullableText SlotOf(const TAd* ad) {
  return ad ? ad->SlotName() : std::nullopt;
}

// For log lines and breadcrumbs. Missing and empty text both print as nothing, for example
// "SlotName=", so the events are given the optional itself, which lets listeners tell the two
// apart.
std::string Text(const NullableText& text) { return text.value_or(""); }

// Puts the engine's items into the framework's own type in two layers: QADECustomContentInternal
// holds the engine's item, and AdTypes::CustomContent holds that. Listeners get ICustomContent and
// need no engine header.
AdEventArgs::CustomContentList Wrap(const Engine::CustomContentLoader::ContentLoadedEventArgs& args) {
  // No list at all stays an empty optional, while a list with no items becomes an empty vector, so
  // the difference reaches the listener.
  if (!args.customContents) return std::nullopt;
  std::vector<std::shared_ptr<AdTypes::ICustomContent>> contents;
  for (const auto& item : *args.customContents) {
    // Null entries are dropped, so the result can be shorter than the engine's list: three items
    // with one null among them give two. Positions therefore need not match the engine's.
    if (!item) continue;
    contents.push_back(std::make_shared<AdTypes::CustomContent>(std::make_shared<QADECustomContentInternal>(item)));
  }
  return contents;
}

}  // namespace

// The cast fixes the type behind the void pointer. A listener that turns the sender back into an
// object has to cast it to IAdvertisingService.
const void* QADEInternal::ServiceSender() const { return static_cast<const IAdvertisingService*>(&_service); }

void QADEInternal::DetachAll(Detaches& detaches) {
  // Each closure checks for itself whether the facade is still there, so this also works after the
  // engine has gone.
  for (const auto& detach : detaches) detach();
  // Clearing makes a second unsubscribe harmless and keeps a later subscribe from mixing new
  // closures with spent ones.
  detaches.clear();
}

// The gate in front of the five Attach methods. The phase is asked for on each call and not
// remembered, so a subscription refused now is not made up for later by this class. The kind
// serves the log text and has no part in the decision.
bool QADEInternal::CanSubscribe(const char* kind) {
  if (Compliance::SunsetActivation::IsPhase2()) {
    _logger.Debug("{0} events cannot be subscribed due to the Sunset.", kind);
    return false;
  }
  _logger.Debug("Subscribing {0} events.", kind);
  return true;
}

// Reports one ad event to analytics, creating the reporter on first use. Doing it this late lets
// the adapter start before the analytics service is registered. The label says which ad format the
// report is about.
void QADEInternal::TrackAd(AnalyticsKind kind, std::string_view label) {
  if (!_adUtility) {
    auto& locator = Core::ServiceLocator::Instance();
    // Asked before GetService so that a missing service costs one report and no more. _adUtility
    // stays null on this path, so the next ad event looks again, and reports work from the moment
    // the service is registered. The dropped report is not kept for later.
    if (!locator.HasService<Analytics::IAnalyticsService>()) {
      _logger.Error("Analytics Service is not READY when Ads Framework needed it. Please contact with Infra Team.");
      return;
    }
    // The reporter keeps working with the service found here; the locator is not asked again once
    // _adUtility is set.
    _adUtility = std::make_unique<AdUtility>(locator.GetService<Analytics::IAnalyticsService>());
  }
  // Covers the three kinds and has no default, which lets a compiler with switch warnings on point
  // out a kind that was added without a case.
  switch (kind) {
    case AnalyticsKind::Impression:
      _adUtility->TrackAdImpression(label);
      break;
    case AnalyticsKind::Click:
      _adUtility->TrackAdClick(label);
      break;
    case AnalyticsKind::FailedToDisplay:
      _adUtility->TrackAdFailedToDisplay(label);
      break;
  }
}

void QADEInternal::OnMakeTrackCall(const Engine::TrackContext& trackContext) {
  _logger.Debug("TrackContext: {0}", trackContext.ToString());
  // The fields go over by position, so their order has to match the constructor of
  // TrackCallEventArgs; two fields of the same type swapped here would still compile.
  _onTrackCall.Raise(AdapterSender(),
                     AdEventArgs::TrackCallEventArgs(trackContext.Counter, trackContext.Kingdom, trackContext.Phylum,
                                                     trackContext.Clazz, trackContext.Family, trackContext.Genus,
                                                     trackContext.Value, trackContext.Milestone));
}

// Passes on the engine's impression report as two independent payloads, either of which may be
// absent. The event is raised even when both are, so listeners have to test each one before
// reading it.
void QADEInternal::OnDidTrackImpressionData(const Engine::AdImpressionData* impressionData) {
  // A null report is treated like a report without details: FromQADE is handed an empty optional
  // in both cases, and the same goes for the revenue below.
  const auto impression =
      AdImpressionPayload::FromQADE(impressionData ? impressionData->impressionDetails : std::nullopt);
  const auto revenue = AdRevenuePayload::FromQADE(impressionData ? impressionData->revenueDetails : std::nullopt);
  _logger.Debug("AdImpressionData ImpressionDetails={0}, RevenueDetails={1}", impression ? impression->ToString() : "",
                revenue ? revenue->ToString() : "");
  _onTrackImpression.Raise(AdapterSender(), AdEventArgs::TrackImpressionEventArgs(impression, revenue));
}

// Banner.

void QADEInternal::SubscribeBannerAdEvents() {
  // Meant to be paired with one unsubscribe. There is no check for an earlier subscription: a
  // second call adds another four handlers to the four already there, and each engine event would
  // then raise the service's event twice. The other formats work alike.
  if (CanSubscribe("Banner Ad")) AttachBannerHandlers();
}

void QADEInternal::UnsubscribeBannerAdEvents() {
  // Detaching reaches into the facade, and phase 2 allows no facade calls. The list is therefore
  // left as it is, with its closures still in it.
  if (Compliance::SunsetActivation::IsPhase2()) return;
  _logger.Debug("Unsubscribing Banner Ad events.");
  DetachAll(_bannerHandlers);
}

// No handler here destroys the banner, not even after a failure: a banner goes away through
// DestroyBannerAd and not through its events. The ad pointer is ignored, so the service's banner
// events name no slot. Impressions and clicks go on to analytics.
void QADEInternal::AttachBannerHandlers() {
  Attach(_bannerHandlers, &IQADEManager::OnBannerAdDisplayed,
         [this](const Engine::BannerAd*, const Engine::AdEventArgs&) {
           _logger.Debug("Banner Ad Displayed.");
           BreadcrumbRecorder::Log("Banner Ad Displayed");
           _onBannerAdDisplayed.Raise(ServiceSender(), AdEventArgs::BannerAdEventArgs());
           TrackAd(AnalyticsKind::Impression, AdsConsts::Analytics::InfoBanner);
         });
  Attach(_bannerHandlers, &IQADEManager::OnBannerAdFailedToDisplay,
         [this](const Engine::BannerAd*, const Engine::AdEventArgs&) {
           _logger.Debug("Banner Ad Failed to Display.");
           BreadcrumbRecorder::Log("Banner Ad Failed to Display");
           _onBannerAdFailedToDisplay.Raise(ServiceSender(), AdEventArgs::BannerAdFailedToDisplayEventArgs());
         });
  Attach(_bannerHandlers, &IQADEManager::OnBannerAdClicked, [this](const Engine::BannerAd*, const Engine::AdEventArgs&) {
    _logger.Debug("Banner Ad Clicked.");
    BreadcrumbRecorder::Log("Banner Ad Clicked");
    _onBannerAdClicked.Raise(ServiceSender(), AdEventArgs::BannerAdEventArgs());
    TrackAd(AnalyticsKind::Click, AdsConsts::Analytics::InfoBanner);
  });
  Attach(_bannerHandlers, &IQADEManager::OnBannerAdFailedMemoryThreshold,
         [this](const Engine::BannerAd*, const Engine::AdEventArgs& args) {
           _logger.Debug("Banner Ad Memory Threshold, Stage={0}", Text(args.Stage));
           BreadcrumbRecorder::Log("Banner Ad Memory Threshold, Stage=" + Text(args.Stage));
           // The stage goes over as the optional it came as, so a listener can see that the engine
           // gave none, which the breadcrumb above cannot show.
           _onBannerAdFailedMemoryThreshold.Raise(ServiceSender(),
                                                  AdEventArgs::BannerAdFailedMemoryThresholdEventArgs(args.Stage));
         });
}

// Interstitial.

void QADEInternal::SubscribeInterstitialAdEvents() {
  if (CanSubscribe("Interstitial Ad")) AttachInterstitialHandlers();
}

void QADEInternal::UnsubscribeInterstitialAdEvents() {
  // Same guard as for banners: in phase 2 the recorded closures are neither run nor cleared.
  if (Compliance::SunsetActivation::IsPhase2()) return;
  _logger.Debug("Unsubscribing Interstitial Ad events.");
  DetachAll(_interstitialHandlers);
}

// Eight handlers in two groups. Dismissed, failed to display, failed to load and failed memory
// threshold end the ad, so they destroy it before raising the service's event. Loaded, displayed,
// skipped and clicked leave it alone. A new handler has to be placed in one of the two groups.
void QADEInternal::AttachInterstitialHandlers() {
  using Ad = Engine::InterstitialAd;
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdLoaded, [this](const Ad* ad, const Engine::AdEventArgs&) {
    const auto slot = SlotOf(ad);
    _logger.Debug("Interstitial Ad Loaded, SlotName={0}", Text(slot));
    BreadcrumbRecorder::Log("Interstitial Ad Loaded, (SlotName=" + Text(slot));
    // Surface name and third argument are left empty: at load time the ad is tied to a slot, and a
    // surface is named when it is shown.
    _onInterstitialAdLoaded.Raise(ServiceSender(),
                                  AdEventArgs::InterstitialAdEventArgs(std::nullopt, slot, std::nullopt));
  });
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdDismissed,
         [this](const Ad* ad, const Engine::AdEventArgs& args) {
           const auto slot = SlotOf(ad);
           const auto breadcrumb =
               "Interstitial Ad Dismissed, SlotName=" + Text(slot) + ", SurfaceName=" + Text(args.SurfaceName);
           _logger.Debug(breadcrumb);
           BreadcrumbRecorder::Log(breadcrumb);
           // Comes before the event on purpose of order: a listener may answer a dismissal by
           // precaching the next ad for the same slot, and a destroy that ran after the event
           // could then hit the new ad. From here on the ad pointer should not be used; the copied
           // slot is what remains.
           DestroyPresentedInterstitialAd(slot);
           _onInterstitialAdDismissed.Raise(ServiceSender(), AdEventArgs::InterstitialAdEventArgs(args.SurfaceName));
         });
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdDisplayed,
         [this](const Ad* ad, const Engine::AdEventArgs& args) {
           const auto slot = SlotOf(ad);
           const auto breadcrumb =
               "Interstitial Ad Displayed, SlotName=" + Text(slot) + ", SurfaceName=" + Text(args.SurfaceName);
           _logger.Debug(breadcrumb);
           BreadcrumbRecorder::Log(breadcrumb);
           _onInterstitialAdDisplayed.Raise(ServiceSender(),
                                            AdEventArgs::InterstitialAdEventArgs(args.SurfaceName, slot, std::nullopt));
           // Counted when the engine says the ad is on screen, not when a show was requested, so a
           // show that fails adds no impression.
           TrackAd(AnalyticsKind::Impression, AdsConsts::Analytics::InfoInterstitial);
         });
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdFailedToDisplay,
         [this](const Ad* ad, const Engine::AdEventArgs& args) {
           const auto slot = SlotOf(ad);
           const auto breadcrumb =
               "Interstitial Ad Failed to Display, SlotName=" + Text(slot) + ", SurfaceName=" + Text(args.SurfaceName);
           _logger.Debug(breadcrumb);
           BreadcrumbRecorder::Log(breadcrumb);
           DestroyPresentedInterstitialAd(slot);
           AdEventArgs::InterstitialAdFailedToDisplayEventArgs failed(args.SurfaceName);
           // The constructor takes the surface name alone, so the slot is filled in afterwards. It
           // has to be set before Raise, as listeners run inside that call.
           failed.SlotName = slot;
           _onInterstitialAdFailedToDisplay.Raise(ServiceSender(), failed);
           TrackAd(AnalyticsKind::FailedToDisplay, AdsConsts::Analytics::InfoInterstitial);
         });
  // The engine sends no arguments with this event, just the ad, so the surface name is empty for
  // listeners. The ad never got on screen, and the failure is not reported to analytics as a
  // failed display.
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdFailedToLoad, [this](const Ad* ad) {
    const auto slot = SlotOf(ad);
    _logger.Debug("Interstitial Ad Failed to Load, SlotName={0}", Text(slot));
    BreadcrumbRecorder::Log("Interstitial Ad Failed to Load, SlotName=" + Text(slot));
    DestroyPresentedInterstitialAd(slot);
    AdEventArgs::InterstitialAdFailedToLoadEventArgs failed(std::nullopt);
    failed.SlotName = slot;
    _onInterstitialAdFailedToLoad.Raise(ServiceSender(), failed);
  });
  // A skip does not end the ad's life here. Nothing is destroyed until one of the ending events
  // arrives.
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdSkipped, [this](const Ad* ad) {
    const auto slot = SlotOf(ad);
    _logger.Debug("Interstitial Ad Skipped, SlotName={0}", Text(slot));
    BreadcrumbRecorder::Log("Interstitial Ad Skipped, SlotName=" + Text(slot));
    _onInterstitialAdSkipped.Raise(ServiceSender(),
                                   AdEventArgs::InterstitialAdEventArgs(std::nullopt, slot, std::nullopt));
  });
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdClicked,
         [this](const Ad* ad, const Engine::AdEventArgs& args) {
           const auto slot = SlotOf(ad);
           const auto breadcrumb =
               "Interstitial Ad Clicked, SlotName=" + Text(slot) + ", SurfaceName=" + Text(args.SurfaceName);
           _logger.Debug(breadcrumb);
           BreadcrumbRecorder::Log(breadcrumb);
           _onInterstitialAdClicked.Raise(ServiceSender(),
                                          AdEventArgs::InterstitialAdEventArgs(args.SurfaceName, slot, std::nullopt));
           TrackAd(AnalyticsKind::Click, AdsConsts::Analytics::InfoInterstitial);
         });
  Attach(_interstitialHandlers, &IQADEManager::OnInterstitialAdFailedMemoryThreshold,
         [this](const Ad* ad, const Engine::AdEventArgs& args) {
           const auto slot = SlotOf(ad);
           const auto breadcrumb = "Interstitial Ad Failed Memory Threshold, SlotName=" + Text(slot) +
                                   ", SurfaceName=" + Text(args.SurfaceName) + ", Stage=" + Text(args.Stage);
           _logger.Debug(breadcrumb);
           BreadcrumbRecorder::Log(breadcrumb);
           // Running over the memory threshold ends the ad in the same way as a failed display,
           // but no analytics report follows. The stage tells the listener where the engine
           // stopped.
           DestroyPresentedInterstitialAd(slot);
           _onInterstitialAdFailedMemoryThreshold.Raise(
               ServiceSender(),
               AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs(args.SurfaceName, slot, args.Stage));
         });
}

// Prestitial: the engine's events name no slot, so the ad that ends is the latest precached one.

void QADEInternal::SubscribePrestitialAdEvents() {
  // The same gate and pairing as for the other formats; one call adds seven handlers.
  if (CanSubscribe("Prestitial Ad")) AttachPrestitialHandlers();
}

void QADEInternal::UnsubscribePrestitialAdEvents() {
  if (Compliance::SunsetActivation::IsPhase2()) return;
  _logger.Debug("Unsubscribing Prestitial Ad events.");
  DetachAll(_prestitialHandlers);
}

// The ad pointer is ignored in each of these handlers and the service's events carry no slot or
// surface name. Dismissed, failed to display and failed to load end the ad; the other four do not.
// These handlers write to the logger and leave no breadcrumb.
void QADEInternal::AttachPrestitialHandlers() {
  using Ad = Engine::PrestitialAd;
  Attach(_prestitialHandlers, &IQADEManager::OnPrestitialAdLoaded, [this](const Ad*) {
    _logger.Debug("Prestitial Ad Loaded.");
    _onPrestitialAdLoaded.Raise(ServiceSender(), AdEventArgs::PrestitialAdEventArgs());
  });
  Attach(_prestitialHandlers, &IQADEManager::OnPrestitialAdDismissed, [this](const Ad*) {
    _logger.Debug("Prestitial Ad Dismissed.");
    // Goes before the event, as with interstitials. Here the order weighs more: the ending ad is
    // found as the latest precached one, so a listener that precached a new prestitial during the
    // event would put its slot on top of the one that is meant.
    DestroyPresentedPrestitialAd();
    _onPrestitialAdDismissed.Raise(ServiceSender(), AdEventArgs::PrestitialAdEventArgs());
  });
  Attach(_prestitialHandlers, &IQADEManager::OnPrestitialAdDisplayed, [this](const Ad*) {
    _logger.Debug("Prestitial Ad Displayed.");
    _onPrestitialAdDisplayed.Raise(ServiceSender(), AdEventArgs::PrestitialAdEventArgs());
    TrackAd(AnalyticsKind::Impression, AdsConsts::Analytics::InfoPrestitial);
  });
  Attach(_prestitialHandlers, &IQADEManager::OnPrestitialAdFailedToDisplay, [this](const Ad*) {
    _logger.Debug("Prestitial Ad Failed to Display.");
    DestroyPresentedPrestitialAd();
    _onPrestitialAdFailedToDisplay.Raise(ServiceSender(), AdEventArgs::PrestitialAdFailedToDisplayEventArgs());
    TrackAd(AnalyticsKind::FailedToDisplay, AdsConsts::Analytics::InfoPrestitial);
  });
  Attach(_prestitialHandlers, &IQADEManager::OnPrestitialAdFailedToLoad, [this](const Ad*) {
    _logger.Debug("Prestitial Ad Failed to Load.");
    // An ad that failed to load was precached like any other, so its slot must be given up as
    // well, or it would be taken for the ending ad at some later event.
    DestroyPresentedPrestitialAd();
    _onPrestitialAdFailedToLoad.Raise(ServiceSender(), AdEventArgs::PrestitialAdFailedToLoadEventArgs());
  });
  Attach(_prestitialHandlers, &IQADEManager::OnPrestitialAdSkipped, [this](const Ad*) {
    _logger.Debug("Prestitial Ad Skipped.");
    _onPrestitialAdSkipped.Raise(ServiceSender(), AdEventArgs::PrestitialAdEventArgs());
  });
  Attach(_prestitialHandlers, &IQADEManager::OnPrestitialAdClicked, [this](const Ad*) {
    _logger.Debug("Prestitial Ad Clicked.");
    _onPrestitialAdClicked.Raise(ServiceSender(), AdEventArgs::PrestitialAdEventArgs());
    TrackAd(AnalyticsKind::Click, AdsConsts::Analytics::InfoPrestitial);
  });
}

// Rewarded.

void QADEInternal::SubscribeRewardedAdEvents() {
  if (CanSubscribe("Rewarded Ad")) AttachRewardedHandlers();
}

void QADEInternal::UnsubscribeRewardedAdEvents() {
  // In phase 2 the rewarded handlers stay recorded, as for the other formats.
  if (Compliance::SunsetActivation::IsPhase2()) return;
  _logger.Debug("Unsubscribing Rewarded Ad events.");
  DetachAll(_rewardedHandlers);
}

void QADEInternal::AttachRewardedHandlers() {
  using Ad = Engine::RewardedAd;
  using Args = Engine::RewardedAdEventArgs;
  // Shared by the three handlers that do not end the ad: loaded, displayed and clicked. It writes
  // the log line and the breadcrumb and returns the event's arguments. Because it is called inside
  // the argument list of Raise, the breadcrumb is written before any listener runs.
  const auto shown = [this](std::string_view what, const Ad* ad, const Args& args) {
    const auto slot = SlotOf(ad);
    const auto breadcrumb = std::string(what) + ", SlotName=" + Text(slot) + ", SurfaceName=" + Text(args.SurfaceName) +
                            ", ImpressionId=" + Text(args.ImpressionId);
    _logger.Debug(breadcrumb);
    BreadcrumbRecorder::Log(breadcrumb);
    return AdEventArgs::RewardedAdEventArgs(args.SurfaceName, slot, args.DidReceiveCredit, args.ImpressionId);
  };
  // Credit events come without an ad object, so the slot name is read from the arguments and not
  // through SlotOf. They do not destroy the ad, whose end is reported by its own events. The
  // reward's validity and signature are handed on as received.
  Attach(_rewardedHandlers, &IQADEManager::OnCreditValidationSuccess,
         [this](const Engine::CreditSuccessEventArgs& args) {
           _logger.Debug("Rewarded Credit Success, SurfaceName={0}", Text(args.SurfaceName));
           BreadcrumbRecorder::Log("Rewarded Credit Success, SurfaceName=" + Text(args.SurfaceName));
           _onCreditValidationSuccess.Raise(ServiceSender(),
                                            AdEventArgs::RewardedAdCreditSuccessEventArgs(
                                                args.SlotName, args.SurfaceName, args.RewardType, args.RewardValue,
                                                args.RewardValidity, args.RewardValiditySignature));
         });
  Attach(_rewardedHandlers, &IQADEManager::OnCreditValidationFailure,
         [this](const Engine::CreditFailureEventArgs& args) {
           _logger.Debug("Rewarded Credit Failed, SurfaceName={0}", Text(args.SurfaceName));
           BreadcrumbRecorder::Log("Rewarded Credit Failed, SurfaceName=" + Text(args.SurfaceName));
           _onCreditValidationFailure.Raise(
               ServiceSender(), AdEventArgs::RewardedAdCreditFailureEventArgs(args.SlotName, args.SurfaceName,
                                                                              args.ErrorCode, args.ErrorMessage));
         });
  // The helper is captured by value. It is a local of AttachRewardedHandlers, and a reference to
  // it would dangle as soon as that method returns, long before the engine raises the event.
  Attach(_rewardedHandlers, &IQADEManager::OnRewardedAdLoaded, [this, shown](const Ad* ad, const Args& args) {
    _onRewardedAdLoaded.Raise(ServiceSender(), shown("Rewarded Ad Loaded", ad, args));
  });
  // The engine's event with a result feeds the service's plain dismissed event. DidReceiveCredit
  // is how a listener learns whether watching the ad earned the credit, so closing an ad early and
  // finishing it arrive through the same event.
  Attach(_rewardedHandlers, &IQADEManager::OnRewardedAdDismissedWithResult, [this](const Ad* ad, const Args& args) {
    const auto slot = SlotOf(ad);
    // Built with Format and not by joining strings because DidReceiveCredit is not text.
    const auto breadcrumb = sys::Format(
        "Rewarded Ad Dismissed with Result, SlotName={0}, SurfaceName={1}, DidReceiveCredit={2}, ImpressionId={3}",
        Text(slot), Text(args.SurfaceName), args.DidReceiveCredit, Text(args.ImpressionId));
    _logger.Debug(breadcrumb);
    BreadcrumbRecorder::Log(breadcrumb);
    // The slot was copied above, and args belongs to the event, so the Raise below needs nothing
    // from the ad that is ended here.
    DestroyPresentedRewardedAd(slot);
    _onRewardedAdDismissed.Raise(
        ServiceSender(),
        AdEventArgs::RewardedAdEventArgs(args.SurfaceName, slot, args.DidReceiveCredit, args.ImpressionId));
  });
  Attach(_rewardedHandlers, &IQADEManager::OnRewardedAdDisplayed, [this, shown](const Ad* ad, const Args& args) {
    _onRewardedAdDisplayed.Raise(ServiceSender(), shown("Rewarded Ad Displayed", ad, args));
    TrackAd(AnalyticsKind::Impression, AdsConsts::Analytics::InfoRewardedAd);
  });
  Attach(_rewardedHandlers, &IQADEManager::OnRewardedAdFailedToDisplay, [this](const Ad* ad, const Args& args) {
    const auto slot = SlotOf(ad);
    const auto breadcrumb =
        "Rewarded Ad Failed to Display, SlotName=" + Text(slot) + ", SurfaceName=" + Text(args.SurfaceName);
    _logger.Debug(breadcrumb);
    BreadcrumbRecorder::Log(breadcrumb);
    // Order as in the dismissed handler: breadcrumb, end of the ad, service event, analytics. A
    // listener that precaches the slot again starts after the failed ad has been dealt with.
    DestroyPresentedRewardedAd(slot);
    _onRewardedAdFailedToDisplay.Raise(
        ServiceSender(), AdEventArgs::RewardedAdFailedToDisplayEventArgs(args.SurfaceName, slot, args.DidReceiveCredit,
                                                                         args.ImpressionId));
    TrackAd(AnalyticsKind::FailedToDisplay, AdsConsts::Analytics::InfoRewardedAd);
  });
  // Comes with the ad alone, so neither a surface name nor an impression id is known. The slot is
  // the one thing that tells the listener which precache failed.
  Attach(_rewardedHandlers, &IQADEManager::OnRewardedAdFailedToLoad, [this](const Ad* ad) {
    const auto slot = SlotOf(ad);
    _logger.Debug("Rewarded Ad Failed to Load, SlotName={0}", Text(slot));
    BreadcrumbRecorder::Log("Rewarded Ad Failed to Load, SlotName=" + Text(slot));
    DestroyPresentedRewardedAd(slot);
    _onRewardedAdFailedToLoad.Raise(ServiceSender(), AdEventArgs::RewardedAdFailedToLoadEventArgs(slot));
  });
  Attach(_rewardedHandlers, &IQADEManager::OnRewardedAdClicked, [this, shown](const Ad* ad, const Args& args) {
    _onRewardedAdClicked.Raise(ServiceSender(), shown("Rewarded Ad Clicked", ad, args));
    TrackAd(AnalyticsKind::Click, AdsConsts::Analytics::InfoRewardedAd);
  });
  Attach(_rewardedHandlers, &IQADEManager::OnRewardedAdFailedMemoryThreshold, [this](const Ad* ad, const Args& args) {
    const auto slot = SlotOf(ad);
    const auto breadcrumb = "Rewarded Ad Failed Memory Threshold, SlotName=" + Text(slot) +
                            ", SurfaceName=" + Text(args.SurfaceName) + ", Stage=" + Text(args.Stage);
    _logger.Debug(breadcrumb);
    BreadcrumbRecorder::Log(breadcrumb);
    // Destroyed first here too, then the event tells the listener the surface, the slot and the
    // stage. There is no analytics report on this path.
    DestroyPresentedRewardedAd(slot);
    _onRewardedAdFailedMemoryThreshold.Raise(
        ServiceSender(), AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs(args.SurfaceName, slot, args.Stage));
  });
}

// Custom content.

void QADEInternal::SubscribeCustomContentEvents() {
  if (CanSubscribe("CustomContent")) AttachCustomContentHandlers();
}

void QADEInternal::UnsubscribeCustomContentEvents() {
  // The phase 2 guard again: the custom content closures are kept and not run.
  if (Compliance::SunsetActivation::IsPhase2()) return;
  _logger.Debug("Unsubscribing CustomContent events.");
  DetachAll(_customContentHandlers);
}

// The loader pointer is ignored in these four handlers, and the slot name is read from the
// arguments. Nothing is destroyed, not even after a failed load; custom content goes away through
// DestroyCustomContent. There are no breadcrumbs and no analytics reports here.
void QADEInternal::AttachCustomContentHandlers() {
  using Loader = Engine::CustomContentLoader;
  Attach(_customContentHandlers, &IQADEManager::OnCustomContentLoaded,
         [this](const Loader*, const Loader::ContentLoadedEventArgs& args) {
           auto contents = Wrap(args);
           // The count is that of the wrapped items, after null entries were dropped, and a
           // missing list logs as 0 just like an empty one. It has to be read before the move in
           // the next statement, which leaves contents unspecified.
           _logger.Debug("CustomContent Loaded, SlotName={0}, Count={1}", Text(args.adSlotName),
                         static_cast<std::int32_t>(contents ? contents->size() : 0));
           _onCustomContentLoaded.Raise(ServiceSender(),
                                        AdEventArgs::CustomContentLoadEventArgs(std::move(contents), args.adSlotName));
         });
  // Shares its argument type with the loaded event; here the error message is read and the content
  // list is not. The message comes before the slot name in the service's event, and as both are
  // text, a swap would go unnoticed by the compiler.
  Attach(_customContentHandlers, &IQADEManager::OnCustomContentFailedToLoad,
         [this](const Loader*, const Loader::ContentLoadedEventArgs& args) {
           _logger.Debug("CustomContent Failed to Load, SlotName={0}, Error={1}", Text(args.adSlotName),
                         Text(args.errorMessage));
           _onCustomContentFailedToLoad.Raise(
               ServiceSender(), AdEventArgs::CustomContentFailedToLoadEventArgs(args.errorMessage, args.adSlotName));
         });
  // Passes on what was clicked: the slot, the line item and the URL. This handler opens nothing
  // itself, so further action is up to the listeners.
  Attach(_customContentHandlers, &IQADEManager::OnCustomContentHandledClick,
         [this](const Loader*, const Loader::ClickEventArgs& args) {
           _logger.Debug("CustomContent Handled Click, SlotName={0}", Text(args.adSlotName));
           _onCustomContentHandleClick.Raise(ServiceSender(), AdEventArgs::CustomContentHandleClickEventArgs(
                                                                  args.adSlotName, args.lineItemId, args.urlString));
         });
  // The same click details as for a handled click, with the error message put in front.
  Attach(_customContentHandlers, &IQADEManager::OnCustomContentFailedHandleClick,
         [this](const Loader*, const Loader::ClickEventArgs& args) {
           _logger.Debug("CustomContent Failed to Handle Click, SlotName={0}", Text(args.adSlotName));
           _onCustomContentFailedHandleClick.Raise(
               ServiceSender(), AdEventArgs::CustomContentFailedHandleClickEventArgs(args.errorMessage, args.adSlotName,
                                                                                     args.lineItemId, args.urlString));
         });
}

}  // namespace TovelGames::Framework::Services::Advertising::QADE
