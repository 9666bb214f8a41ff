/*
 * Calls flow down from the service to the engine's facade, and engine events flow back up through
 * handlers that raise the events declared here. A listener may attach to an ad event early, but
 * nothing reaches it until the matching Subscribe method has hooked handlers onto the facade, and
 * that needs a facade that already exists, so start-up comes first. Each of those hooks is kept as
 * a closure in a list for its ad format, and the Unsubscribe methods run that list. The facade
 * handle is looked at anew on each use, because the engine's object can vanish before the adapter
 * does.
 */
#pragma once
// The advertising service's adapter onto the parent company's ad decision engine. It starts the
// engine's facade with a context that carries the player's identity, hands the player's consent to
// the engine, turns the service's calls into facade calls and the facade's events into the service's.
// While the app is in sunset phase 2 it makes no facade calls and answers with failures. Main thread
// only; subscribing to its events is safe from any thread.

#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Sdk/Ads/Engine/BannerPosition.h"
#include "Sdk/Ads/Engine/IConsentManager.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Integration/IQADEManager.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/BannerAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/CustomContentEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/InterstitialAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/PrestitialAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/RewardedAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/ServiceEventArgs.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"
#include "Source/Framework/Services/Advertising/IAdvertisingInternal.h"

namespace TovelGames::Framework::Services::Social::Facebook {
// The private methods take this type by reference, so a declaration is enough here and includers
// of this header do not pull in the Facebook service. The same holds for the GDPR adapter below.
class IFacebook;
}
namespace TovelGames::Framework::Services::Compliance::Adapter {
class IGDPRAdapter;
}

namespace TovelGames::Framework::Services::Advertising {

// Held through a unique_ptr, which accepts an incomplete type as long as the adapter's constructor
// and destructor are defined where the full type is included.
class AdUtility;
class IAdvertisingService;

namespace QADE {

namespace Engine = ::Qalvi::QADE;

// The plain members, such as the flags and the detach lists, have no lock around them, which is
// why calls belong on the main thread. Handlers hooked onto the facade capture the raw this
// pointer, so those hooks have to be undone before the adapter's memory goes away.
class QADEInternal final : public IAdvertisingInternal {
 public:
  static constexpr int CLIENT_ID_IPHONE = 2;
  static constexpr int CLIENT_ID_IPAD = 25;
  static constexpr int CLIENT_ID_ANDROID_PHONE = 3;
  static constexpr int CLIENT_ID_ANDROID_TABLET = 13;

  // Makes the facade when the adapter starts: the product's creates the "QADEManager" scene object, a
  // test's hands out a double. An empty handle means the engine is not available.
  using FacadeCreator = std::function<stavo::Ref<Engine::IQADEManager>()>;
  // The engine's consent manager, one per process, or none while it is not available.
  using ConsentManagerSource = std::function<Engine::IConsentManager*()>;

  // The service owns the adapter and outlives it.
  QADEInternal(IAdvertisingService& service, FacadeCreator createFacade, ConsentManagerSource consentManager);
  // Declared here and defined in a source file because _adUtility points to a type that is
  // incomplete in this header. A defaulted destructor in the class body would make each includer
  // try to delete that incomplete type.
  ~QADEInternal() override;
  // Copying is ruled out because the engine's handlers point at one particular object. A copy
  // would also carry the same detach closures, and running them would cut off the original's
  // subscriptions.
  QADEInternal(const QADEInternal&) = delete;
  QADEInternal& operator=(const QADEInternal&) = delete;

  // The accessors return the adapter's own event object by reference, so the reference is good for
  // as long as the adapter lives. Adding a listener here does not touch the facade; the engine's
  // side is hooked up separately.
  AdEventArgs::AdEvent<AdEventArgs::SdkInitializedEventArgs>& OnSdkInitialized() override { return _onSdkInitialized; }
  AdEventArgs::AdEvent<AdEventArgs::TrackCallEventArgs>& OnTrackCall() override { return _onTrackCall; }
  AdEventArgs::AdEvent<AdEventArgs::TrackImpressionEventArgs>& OnTrackImpression() override {
    return _onTrackImpression;
  }

  bool IsInitialized() const override;
  bool IsDisabled() const override { return _isDisabled; }
  // The form factor picks the id: _isTablet true gives CLIENT_ID_ANDROID_TABLET, 13, and false
  // gives CLIENT_ID_ANDROID_PHONE, 3.
  int ClientId() const { return _isTablet ? CLIENT_ID_ANDROID_TABLET : CLIENT_ID_ANDROID_PHONE; }

  void SetQidService(std::shared_ptr<QId::IQidService> qidService) override;
  void SetComplianceService(std::shared_ptr<Compliance::IComplianceService> complianceService) override;
  void SetAdSlotManager(std::shared_ptr<IAdSlotManager> adSlotManager) override;
  void Initialize() override;
  bool Validate() override;
  void Disable() override;
  void Enable() override;
  void Dispose() override;

  // Banner.
  AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs>& OnBannerAdDisplayed() override { return _onBannerAdDisplayed; }
  AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs>& OnBannerAdClicked() override { return _onBannerAdClicked; }
  AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedToDisplayEventArgs>& OnBannerAdFailedToDisplay() override {
    return _onBannerAdFailedToDisplay;
  }
  AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedMemoryThresholdEventArgs>& OnBannerAdFailedMemoryThreshold()
      override {
    return _onBannerAdFailedMemoryThreshold;
  }
  // Works on a facade that exists already. If there is none, Attach returns without recording
  // anything and does not try again later, so a subscription made too early has to be made once
  // more.
  void SubscribeBannerAdEvents() override;
  void UnsubscribeBannerAdEvents() override;
  void SetPosition(const std::string& adSlot, BannerPosition position, bool useSafeAreaOnly) override;
  void ShowBannerAd(const std::string& adSlot) override;
  void HideBannerAd(const std::string& adSlot) override;
  void DestroyBannerAd(const std::string& adSlot) override;
  bool BannerAdExists(const std::string& adSlot) override;

  // Interstitial.
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdLoaded() override {
    return _onInterstitialAdLoaded;
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdDismissed() override {
    return _onInterstitialAdDismissed;
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdDisplayed() override {
    return _onInterstitialAdDisplayed;
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToDisplayEventArgs>& OnInterstitialAdFailedToDisplay()
      override {
    return _onInterstitialAdFailedToDisplay;
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToLoadEventArgs>& OnInterstitialAdFailedToLoad() override {
    return _onInterstitialAdFailedToLoad;
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdSkipped() override {
    return _onInterstitialAdSkipped;
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdClicked() override {
    return _onInterstitialAdClicked;
  }
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs>&
  OnInterstitialAdFailedMemoryThreshold() override {
    return _onInterstitialAdFailedMemoryThreshold;
  }
  void SubscribeInterstitialAdEvents() override;
  void UnsubscribeInterstitialAdEvents() override;
  void PrecacheInterstitialAd(const std::string& adSlot) override;
  // The surface name enters with the show call, whereas precaching knows just the slot. That is
  // why the interstitial's loaded and failed-to-load events reach listeners with a slot and an
  // empty surface name.
  void ShowInterstitialAd(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) override;
  void DestroyInterstitialAd(const std::string& adSlot) override;
  bool InterstitialAdExists(const std::string& adSlot) override;
  bool IsInterstitialAdAvailable(const std::string& adSlot) override;
  AdEventArgs::NullableText GetInterstitialAdOfferImageUrl(const std::string& adSlot) override;

  // Prestitial.
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdLoaded() override {
    return _onPrestitialAdLoaded;
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdDismissed() override {
    return _onPrestitialAdDismissed;
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdDisplayed() override {
    return _onPrestitialAdDisplayed;
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToDisplayEventArgs>& OnPrestitialAdFailedToDisplay() override {
    return _onPrestitialAdFailedToDisplay;
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToLoadEventArgs>& OnPrestitialAdFailedToLoad() override {
    return _onPrestitialAdFailedToLoad;
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdSkipped() override {
    return _onPrestitialAdSkipped;
  }
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdClicked() override {
    return _onPrestitialAdClicked;
  }
  void SubscribePrestitialAdEvents() override;
  void UnsubscribePrestitialAdEvents() override;
  void PrecachePrestitialAd(const std::string& adSlot) override;
  void ShowPrestitialAd(const std::string& adSlot) override;
  void DestroyPrestitialAd(const std::string& adSlot) override;
  bool PrestitialAdExists(const std::string& adSlot) override;
  bool IsPrestitialAdAvailable(const std::string& adSlot) override;

  // Rewarded.
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditSuccessEventArgs>& OnCreditValidationSuccess() override {
    return _onCreditValidationSuccess;
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditFailureEventArgs>& OnCreditValidationFailure() override {
    return _onCreditValidationFailure;
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdLoaded() override { return _onRewardedAdLoaded; }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdDismissed() override {
    return _onRewardedAdDismissed;
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdDisplayed() override {
    return _onRewardedAdDisplayed;
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToDisplayEventArgs>& OnRewardedAdFailedToDisplay() override {
    return _onRewardedAdFailedToDisplay;
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToLoadEventArgs>& OnRewardedAdFailedToLoad() override {
    return _onRewardedAdFailedToLoad;
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdClicked() override {
    return _onRewardedAdClicked;
  }
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs>& OnRewardedAdFailedMemoryThreshold()
      override {
    return _onRewardedAdFailedMemoryThreshold;
  }
  void SubscribeRewardedAdEvents() override;
  void UnsubscribeRewardedAdEvents() override;
  void PrecacheRewardedAd(const std::string& adSlot) override;
  void ShowRewardedAd(const std::string& adSlot, const AdEventArgs::NullableText& surfaceName) override;
  void DestroyRewardedAd(const std::string& adSlot) override;
  bool RewardedAdExists(const std::string& adSlot) override;
  bool IsRewardedAdAvailable(const std::string& adSlot) override;
  AdEventArgs::NullableText GetRewardedAdOfferImageUrl(const std::string& adSlot) override;
  void Notify(const std::string& adSlot, AdTypes::RewardedAdNotificationType flags,
              const AdEventArgs::NullableText& surfaceName) override;

  // Custom content.
  AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedToLoadEventArgs>& OnCustomContentFailedToLoad() override {
    return _onCustomContentFailedToLoad;
  }
  AdEventArgs::AdEvent<AdEventArgs::CustomContentLoadEventArgs>& OnCustomContentLoaded() override {
    return _onCustomContentLoaded;
  }
  AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedHandleClickEventArgs>& OnCustomContentFailedHandleClick()
      override {
    return _onCustomContentFailedHandleClick;
  }
  AdEventArgs::AdEvent<AdEventArgs::CustomContentHandleClickEventArgs>& OnCustomContentHandleClick() override {
    return _onCustomContentHandleClick;
  }
  void SubscribeCustomContentEvents() override;
  void UnsubscribeCustomContentEvents() override;
  void PrecacheCustomContent(const std::string& adSlot) override;
  void DestroyCustomContent(const std::string& adSlot) override;
  bool CustomContentExists(const std::string& adSlot) override;

  // Targeting: written into the user context of the facade's current engine context.
  void SetUserAuthInfo(const std::string& SNId, const std::string& SNQidId, const std::string& SNAuthToken) override;
  void SetAppNetworkUserId(const std::string& appNetworkUserId) override;
  void SetFacebookInfo(const std::string& facebookId, const std::string& tokenString) override;
  void SetPobInfo(const std::string& pobId, const std::string& tokenString) override;
  void SetQLiveInfo(const std::string& id, const std::string& tokenString) override;
  void AddCustomTargetingParameter(const std::string& key, const std::string& value) override;
  void RemoveCustomTargetingParameter(const std::string& key) override;
  void RemoveAllCustomTargetingParameters() override;

 private:
  using Detach = std::function<void()>;
  using Detaches = std::vector<Detach>;
  // What TrackAd can report. Loads, dismissals, skips and memory threshold failures have no kind
  // here, and their handlers end once the service's event is raised. A new kind also needs its own
  // case in TrackAd's switch.
  enum class AnalyticsKind { Impression, Click, FailedToDisplay };

  // Start-up.
  bool InstantiateAndSetupQadeManager();
  void InitializeSdk(const std::optional<std::string>& qid);
  // Being const, it builds the context without changing the adapter, and the shared_ptr lets the
  // caller and the engine share ownership of the result. An absent qid stays distinct from an
  // empty one because it travels as an optional.
  std::shared_ptr<Engine::QadeContext> CreateQADEContext(const std::optional<std::string>& qid) const;
  void OnSDKInitialized(Engine::QADEConstants::SDK sdk, const std::string& message);
  void SetConsent();
  // Null has two sources: the function itself may be empty, in which case it must not be called,
  // or it may return null while the engine has no manager. Callers have to test the result, and
  // test it again each time, since it is not cached.
  Engine::IConsentManager* ConsentManager() const { return _consentManager ? _consentManager() : nullptr; }
  void ApplyConsent(const Compliance::Adapter::IGDPRAdapter& gdprAdapter);
  void FollowFacebookLogin();
  void OnFacebookLoggedIn(const Social::Facebook::IFacebook& facebook);
  void DetachFromFacebook();

  // Operations.
  // The facade, or none before the start and once it is gone.
  Engine::IQADEManager* Facade() const { return _qadeInstance.Get(); }
  std::optional<Engine::BannerPosition> TryGetBannerPosition(BannerPosition position) const;
  Engine::BannerPosition DefaultBannerPosition() const;
  void WithUserContext(const std::function<void(Engine::UserContext&)>& write);
  void WriteFacebookInfo(std::optional<std::string> facebookId, std::optional<std::string> token);
  // The slot is optional because the engine may raise an event with a null ad or with an ad that
  // has no slot name. The handlers call this before they raise the service's event, so listeners
  // run after the finished ad has been dealt with.
  void DestroyPresentedInterstitialAd(const std::optional<std::string>& slot);
  void DestroyPresentedRewardedAd(const std::optional<std::string>& slot);
  // Takes no slot, unlike its two neighbours, because the prestitial events give none. It depends
  // on _precachedPrestitialAdSlots instead.
  void DestroyPresentedPrestitialAd();

  // Events.
  template <class TEvent, class THandler>
  void Attach(Detaches& detaches, TEvent Engine::IQADEManager::*event, THandler handler);
  // Static because the closures carry all they need: the facade handle, the event and the
  // subscription id.
  static void DetachAll(Detaches& detaches);
  bool CanSubscribe(const char* kind);
  void TrackAd(AnalyticsKind kind, std::string_view label);
  // The sender for the banner, interstitial, prestitial, rewarded and custom content events.
  // Listeners there see the public service, not the adapter behind it.
  const void* ServiceSender() const;
  // The sender for the track call and track impression events. The cast to the base matters
  // because the pointer travels as void: a listener may cast it back to IAdvertisingInternal and
  // to no other type, as the address of a base part need not equal that of the whole object.
  const void* AdapterSender() const { return static_cast<const IAdvertisingInternal*>(this); }
  void OnMakeTrackCall(const Engine::TrackContext& trackContext);
  // Takes a pointer, since the engine may have no data to give; the handler turns null into an
  // event with empty payloads and does not drop it.
  void OnDidTrackImpressionData(const Engine::AdImpressionData* impressionData);
  // The five Attach methods below make no sunset check of their own. They are reached through the
  // Subscribe methods, which ask CanSubscribe first, so a new caller would have to do the same.
  void AttachBannerHandlers();
  void AttachInterstitialHandlers();
  void AttachPrestitialHandlers();
  void AttachRewardedHandlers();
  void AttachCustomContentHandlers();

  IAdvertisingService& _service;
  // Callbacks that may outlive the adapter (the Qid lookup, the GDPR resolution, the Facebook service's
  // availability) hold this weakly and do nothing once it is gone.
  std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
  bool _isTablet;
  AdsContext::Fetcher _adsContext;
  const Core::Logging::Logger& _logger;
  FacadeCreator _createFacade;
  ConsentManagerSource _consentManager;
  // Keep this handle and ask Facade() at each use, without storing the raw pointer across calls.
  // The handle yields null once the engine's object is gone, while a stored pointer would dangle.
  stavo::Ref<Engine::IQADEManager> _qadeInstance;
  std::shared_ptr<QId::IQidService> _qidService;
  std::shared_ptr<Compliance::IComplianceService> _complianceService;
  std::shared_ptr<IAdSlotManager> _adSlotManager;
  // Null until TrackAd first needs it and finds the analytics service registered. From then on the
  // same object is used for each report.
  std::unique_ptr<AdUtility> _adUtility;
  bool _isDisabled = false;
  bool _disposed = false;
  bool _subscribedToFacebook = false;
  std::vector<Detach> _facebookDetaches;
  std::optional<Engine::BannerPosition> _currentBannerPosition;
  // A stack because the ad that ends is taken to be the one precached last. With slot A pushed and
  // then slot B, B is on top and comes off first, and A is next. Check for empty before top() or
  // pop(), which are undefined on an empty stack.
  std::stack<std::string> _precachedPrestitialAdSlots;

  // Kept apart from the five format lists below, so that unsubscribing one ad format leaves these
  // listeners in place.
  Detaches _engineListeners;
  // One list per format, filled by that format's Attach method and emptied by its Unsubscribe
  // method. An entry put into the wrong list would survive its own format's unsubscribe and vanish
  // with another's.
  Detaches _bannerHandlers;
  Detaches _interstitialHandlers;
  Detaches _prestitialHandlers;
  Detaches _rewardedHandlers;
  Detaches _customContentHandlers;

  AdEventArgs::AdEvent<AdEventArgs::SdkInitializedEventArgs> _onSdkInitialized;
  AdEventArgs::AdEvent<AdEventArgs::TrackCallEventArgs> _onTrackCall;
  AdEventArgs::AdEvent<AdEventArgs::TrackImpressionEventArgs> _onTrackImpression;
  AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs> _onBannerAdDisplayed;
  AdEventArgs::AdEvent<AdEventArgs::BannerAdEventArgs> _onBannerAdClicked;
  AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedToDisplayEventArgs> _onBannerAdFailedToDisplay;
  AdEventArgs::AdEvent<AdEventArgs::BannerAdFailedMemoryThresholdEventArgs> _onBannerAdFailedMemoryThreshold;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdLoaded;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdDismissed;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdDisplayed;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToDisplayEventArgs> _onInterstitialAdFailedToDisplay;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedToLoadEventArgs> _onInterstitialAdFailedToLoad;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdSkipped;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdClicked;
  AdEventArgs::AdEvent<AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs>
      _onInterstitialAdFailedMemoryThreshold;
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdLoaded;
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdDismissed;
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdDisplayed;
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToDisplayEventArgs> _onPrestitialAdFailedToDisplay;
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdFailedToLoadEventArgs> _onPrestitialAdFailedToLoad;
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdSkipped;
  AdEventArgs::AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdClicked;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditSuccessEventArgs> _onCreditValidationSuccess;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdCreditFailureEventArgs> _onCreditValidationFailure;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdLoaded;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdDismissed;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdDisplayed;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToDisplayEventArgs> _onRewardedAdFailedToDisplay;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedToLoadEventArgs> _onRewardedAdFailedToLoad;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdClicked;
  AdEventArgs::AdEvent<AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs> _onRewardedAdFailedMemoryThreshold;
  AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedToLoadEventArgs> _onCustomContentFailedToLoad;
  AdEventArgs::AdEvent<AdEventArgs::CustomContentLoadEventArgs> _onCustomContentLoaded;
  AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedHandleClickEventArgs> _onCustomContentFailedHandleClick;
  AdEventArgs::AdEvent<AdEventArgs::CustomContentHandleClickEventArgs> _onCustomContentHandleClick;
};

// Subscribes one handler to one facade event and records how to undo it. The event is given as a
// pointer to member, so a single template serves each event type, and the list passed in decides
// which Unsubscribe method will end the subscription.
template <class TEvent, class THandler>
void QADEInternal::Attach(Detaches& detaches, TEvent Engine::IQADEManager::*event, THandler handler) {
  // Without a facade there is nothing to subscribe to and no closure is recorded, so a later
  // DetachAll has nothing to do for this handler.
  const auto facade = Facade();
  if (!facade) return;
  // The id is the sole link back to this subscription, as the handler itself is moved into the
  // event and cannot be compared later.
  const auto id = ((*facade).*event).Subscribe(std::move(handler));
  // The closure copies the handle and not the raw facade pointer, because it may run long after
  // this call. It also leaves out this, so it does not depend on the adapter or on a later change
  // of _qadeInstance: it goes back to the very facade it subscribed to.
  detaches.push_back([subscribed = _qadeInstance, event, id] {
    // A null handle means the facade went first, along with its events, so there is nothing left
    // to unsubscribe from.
    if (auto* alive = subscribed.Get()) ((*alive).*event).Unsubscribe(id);
  });
}

}  // namespace QADE
}  // namespace TovelGames::Framework::Services::Advertising
