/*
 * Takes the place of the engine adapter behind the advertising service. Commands and queries of
 * all ad kinds pass through Record, which appends to one list, so a test can check the order of
 * calls across kinds. Record then runs the test's hook, and a query reads its scripted answer
 * after that, so the hook can still change the answer to the call it was told about. The event
 * accessors, IsInitialized and IsDisabled leave no entry. Commands simulate no ad behaviour:
 * precaching, showing or destroying an ad changes no answer and raises no event.
 */
#pragma once
// A scriptable internal adapter for tests: it records every call as text ("ShowRewardedAd(SLOT,Surface)",
// none printed as "null"), answers from its public fields, and raises its events only when a test
// does (FinishStart, or any event's Raise). `onCall` runs after each recorded call, so a test can
// answer a show with a dismissal. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/IAdvertisingInternal.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

class FakeAdvertisingInternal final : public IAdvertisingInternal {
 public:
  using NullableText = AdEventArgs::NullableText;
  // Repeats the event template under a short name, so that each accessor and the member it returns
  // can be declared with the same argument type.
  template <class TArgs>
  using AdEvent = AdEventArgs::AdEvent<TArgs>;

  // Scripted answers.
  bool validateResult = true;
  // Keyed by ad type and not by slot, so two rewarded slots get the same answer. A type the test
  // never set reads as false.
  std::map<AdType, bool> available;
  // Answers the Exists queries apart from `available`: setting one does not set the other, so a
  // test can script an ad that exists but is not ready.
  std::map<AdType, bool> exists;
  // One value serves both the interstitial and the rewarded getter, whatever the slot. It starts
  // as none.
  NullableText offerImageUrl;
  // May be left empty. It runs synchronously inside the recorded call, before that call returns to
  // the service, so an event raised from it reaches the handlers while the service is still in its
  // own call.
  std::function<void(const std::string& call)> onCall;

  // What the service handed over.
  std::shared_ptr<QId::IQidService> qidService;
  // Null until the matching setter runs. Dispose does not reset it, so a test can still look at it
  // afterwards.
  std::shared_ptr<Compliance::IComplianceService> complianceService;
  // Held as a shared pointer, so the manager stays alive with the fake even after its other owners
  // let go.
  std::shared_ptr<IAdSlotManager> adSlotManager;

  // Returns the live list, not a snapshot: later calls show up through the same reference and
  // ClearCalls empties it. Copy the list to compare two moments.
  const std::vector<std::string>& Calls() const { return _calls; }
  // Drops the recorded texts alone. Scripted answers, the two state flags and event subscriptions
  // stay, so a test can boot the service, clear, and then check just the calls it causes.
  void ClearCalls() { _calls.clear(); }

  // The engine's start outcome, as the real adapter reports it.
  void FinishStart(bool success) {
    // Set before the event is raised, so a handler that asks IsInitialized already sees the
    // outcome. FinishStart(false) also takes back an earlier success.
    _initialized = success;
    _onSdkInitialized.Raise(this, AdEventArgs::SdkInitializedEventArgs(success));
  }

  // Hands out the member by reference, as the other event accessors do, so the service subscribes
  // to the same object the test raises.
  AdEvent<AdEventArgs::SdkInitializedEventArgs>& OnSdkInitialized() override { return _onSdkInitialized; }
  AdEvent<AdEventArgs::TrackCallEventArgs>& OnTrackCall() override { return _onTrackCall; }
  AdEvent<AdEventArgs::TrackImpressionEventArgs>& OnTrackImpression() override { return _onTrackImpression; }
  // Follows the last FinishStart and not Initialize, so it stays false after the service has asked
  // for the start.
  bool IsInitialized() const override { return _initialized; }
  bool IsDisabled() const override { return _disabled; }
  void SetQidService(std::shared_ptr<QId::IQidService> service) override {
    // Stored before the call is recorded, so a hook running on "SetQidService()" already finds the
    // new pointer. The other two setters of this kind keep the same order.
    qidService = std::move(service);
    Record("SetQidService");
  }
  void SetComplianceService(std::shared_ptr<Compliance::IComplianceService> service) override {
    complianceService = std::move(service);
    Record("SetComplianceService");
  }
  // Leaves the fake uninitialized on purpose of the script: the outcome comes from FinishStart,
  // which gives a test room to act between the request and the result.
  void Initialize() override { Record("Initialize"); }
  bool Validate() override {
    Record("Validate");
    // Read after Record has returned, so a hook reacting to "Validate()" can still switch the
    // result.
    return validateResult;
  }
  void Disable() override {
    // Changed before recording, so the hook sees IsDisabled as true. The flag blocks nothing here:
    // a show made while disabled is recorded like any other.
    _disabled = true;
    Record("Disable");
  }
  void Enable() override {
    _disabled = false;
    Record("Enable");
  }
  void SetAdSlotManager(std::shared_ptr<IAdSlotManager> manager) override {
    adSlotManager = std::move(manager);
    Record("SetAdSlotManager");
  }
  // Clears nothing, so calls that arrive after the disposal still appear in the list and can be
  // checked.
  void Dispose() override { Record("Dispose"); }

  // Banner.
  AdEvent<AdEventArgs::BannerAdEventArgs>& OnBannerAdDisplayed() override { return _onBannerAdDisplayed; }
  AdEvent<AdEventArgs::BannerAdEventArgs>& OnBannerAdClicked() override { return _onBannerAdClicked; }
  AdEvent<AdEventArgs::BannerAdFailedToDisplayEventArgs>& OnBannerAdFailedToDisplay() override {
    return _onBannerAdFailedToDisplay;
  }
  AdEvent<AdEventArgs::BannerAdFailedMemoryThresholdEventArgs>& OnBannerAdFailedMemoryThreshold() override {
    return _onBannerAdFailedMemoryThreshold;
  }
  // Subscribing is not a condition for raising: a test can raise a banner event whether or not
  // this was called. The recorded text is what shows that the service asked for the events.
  void SubscribeBannerAdEvents() override { Record("SubscribeBannerAdEvents"); }
  void UnsubscribeBannerAdEvents() override { Record("UnsubscribeBannerAdEvents"); }
  void SetPosition(const std::string& adSlot, BannerPosition position, bool useSafeAreaOnly) override {
    // The position is written as its enum number and the flag as "True" or "False". Slot S with a
    // position of value 2 and a false flag gives "SetPosition(S,2,False)".
    Record("SetPosition", {adSlot, std::to_string(static_cast<int>(position)), useSafeAreaOnly ? "True" : "False"});
  }
  void ShowBannerAd(const std::string& adSlot) override { Record("ShowBannerAd", {adSlot}); }
  void HideBannerAd(const std::string& adSlot) override { Record("HideBannerAd", {adSlot}); }
  // Does not touch `exists`, so BannerAdExists keeps its scripted answer until the test changes
  // it.
  void DestroyBannerAd(const std::string& adSlot) override { Record("DestroyBannerAd", {adSlot}); }
  bool BannerAdExists(const std::string& adSlot) override {
    Record("BannerAdExists", {adSlot});
    // Indexing inserts false for a type not yet in the map, so an unscripted query answers false
    // instead of failing.
    return exists[AdType::BannerAd];
  }

  // Interstitial.
  AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdLoaded() override { return _onInterstitialAdLoaded; }
  AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdDismissed() override {
    return _onInterstitialAdDismissed;
  }
  AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdDisplayed() override {
    return _onInterstitialAdDisplayed;
  }
  AdEvent<AdEventArgs::InterstitialAdFailedToDisplayEventArgs>& OnInterstitialAdFailedToDisplay() override {
    return _onInterstitialAdFailedToDisplay;
  }
  AdEvent<AdEventArgs::InterstitialAdFailedToLoadEventArgs>& OnInterstitialAdFailedToLoad() override {
    return _onInterstitialAdFailedToLoad;
  }
  AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdSkipped() override { return _onInterstitialAdSkipped; }
  AdEvent<AdEventArgs::InterstitialAdEventArgs>& OnInterstitialAdClicked() override { return _onInterstitialAdClicked; }
  AdEvent<AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs>& OnInterstitialAdFailedMemoryThreshold() override {
    return _onInterstitialAdFailedMemoryThreshold;
  }
  void SubscribeInterstitialAdEvents() override { Record("SubscribeInterstitialAdEvents"); }
  void UnsubscribeInterstitialAdEvents() override { Record("UnsubscribeInterstitialAdEvents"); }
  void PrecacheInterstitialAd(const std::string& adSlot) override { Record("PrecacheInterstitialAd", {adSlot}); }
  void ShowInterstitialAd(const std::string& adSlot, const NullableText& surfaceName) override {
    // A missing surface is written as the word null, giving "ShowInterstitialAd(S,null)". A
    // surface whose text is "null" would record the same, while an empty one leaves nothing after
    // the comma.
    Record("ShowInterstitialAd", {adSlot, surfaceName.value_or("null")});
  }
  void DestroyInterstitialAd(const std::string& adSlot) override { Record("DestroyInterstitialAd", {adSlot}); }
  bool InterstitialAdExists(const std::string& adSlot) override {
    Record("InterstitialAdExists", {adSlot});
    return exists[AdType::InterstitialAd];
  }
  bool IsInterstitialAdAvailable(const std::string& adSlot) override {
    Record("IsInterstitialAdAvailable", {adSlot});
    // Independent of PrecacheInterstitialAd and DestroyInterstitialAd: the answer changes when the
    // test changes the map.
    return available[AdType::InterstitialAd];
  }
  NullableText GetInterstitialAdOfferImageUrl(const std::string& adSlot) override {
    Record("GetInterstitialAdOfferImageUrl", {adSlot});
    return offerImageUrl;
  }

  // Prestitial.
  AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdLoaded() override { return _onPrestitialAdLoaded; }
  AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdDismissed() override { return _onPrestitialAdDismissed; }
  AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdDisplayed() override { return _onPrestitialAdDisplayed; }
  AdEvent<AdEventArgs::PrestitialAdFailedToDisplayEventArgs>& OnPrestitialAdFailedToDisplay() override {
    return _onPrestitialAdFailedToDisplay;
  }
  AdEvent<AdEventArgs::PrestitialAdFailedToLoadEventArgs>& OnPrestitialAdFailedToLoad() override {
    return _onPrestitialAdFailedToLoad;
  }
  AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdSkipped() override { return _onPrestitialAdSkipped; }
  AdEvent<AdEventArgs::PrestitialAdEventArgs>& OnPrestitialAdClicked() override { return _onPrestitialAdClicked; }
  void SubscribePrestitialAdEvents() override { Record("SubscribePrestitialAdEvents"); }
  void UnsubscribePrestitialAdEvents() override { Record("UnsubscribePrestitialAdEvents"); }
  void PrecachePrestitialAd(const std::string& adSlot) override { Record("PrecachePrestitialAd", {adSlot}); }
  // Unlike the interstitial and rewarded shows, this one takes no surface, so the recorded text
  // holds the slot alone.
  void ShowPrestitialAd(const std::string& adSlot) override { Record("ShowPrestitialAd", {adSlot}); }
  void DestroyPrestitialAd(const std::string& adSlot) override { Record("DestroyPrestitialAd", {adSlot}); }
  bool PrestitialAdExists(const std::string& adSlot) override {
    Record("PrestitialAdExists", {adSlot});
    return exists[AdType::PrestitialAd];
  }
  bool IsPrestitialAdAvailable(const std::string& adSlot) override {
    Record("IsPrestitialAdAvailable", {adSlot});
    return available[AdType::PrestitialAd];
  }

  // Rewarded.
  AdEvent<AdEventArgs::RewardedAdCreditSuccessEventArgs>& OnCreditValidationSuccess() override {
    // Credit validation has its own events. Raising a dismissal does not raise them, so a test
    // that needs both must raise both, in the order it wants to examine.
    return _onCreditValidationSuccess;
  }
  AdEvent<AdEventArgs::RewardedAdCreditFailureEventArgs>& OnCreditValidationFailure() override {
    return _onCreditValidationFailure;
  }
  AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdLoaded() override { return _onRewardedAdLoaded; }
  AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdDismissed() override { return _onRewardedAdDismissed; }
  AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdDisplayed() override { return _onRewardedAdDisplayed; }
  AdEvent<AdEventArgs::RewardedAdFailedToDisplayEventArgs>& OnRewardedAdFailedToDisplay() override {
    return _onRewardedAdFailedToDisplay;
  }
  AdEvent<AdEventArgs::RewardedAdFailedToLoadEventArgs>& OnRewardedAdFailedToLoad() override {
    return _onRewardedAdFailedToLoad;
  }
  AdEvent<AdEventArgs::RewardedAdEventArgs>& OnRewardedAdClicked() override { return _onRewardedAdClicked; }
  AdEvent<AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs>& OnRewardedAdFailedMemoryThreshold() override {
    return _onRewardedAdFailedMemoryThreshold;
  }
  void SubscribeRewardedAdEvents() override { Record("SubscribeRewardedAdEvents"); }
  void UnsubscribeRewardedAdEvents() override { Record("UnsubscribeRewardedAdEvents"); }
  void PrecacheRewardedAd(const std::string& adSlot) override { Record("PrecacheRewardedAd", {adSlot}); }
  void ShowRewardedAd(const std::string& adSlot, const NullableText& surfaceName) override {
    // Returns without any display or dismissal event. A test that needs the show to finish raises
    // those events from onCall or after the call.
    Record("ShowRewardedAd", {adSlot, surfaceName.value_or("null")});
  }
  void DestroyRewardedAd(const std::string& adSlot) override { Record("DestroyRewardedAd", {adSlot}); }
  bool RewardedAdExists(const std::string& adSlot) override {
    Record("RewardedAdExists", {adSlot});
    return exists[AdType::RewardedAd];
  }
  bool IsRewardedAdAvailable(const std::string& adSlot) override {
    Record("IsRewardedAdAvailable", {adSlot});
    return available[AdType::RewardedAd];
  }
  NullableText GetRewardedAdOfferImageUrl(const std::string& adSlot) override {
    Record("GetRewardedAdOfferImageUrl", {adSlot});
    return offerImageUrl;
  }
  void Notify(const std::string& adSlot, AdTypes::RewardedAdNotificationType flags,
              const NullableText& surfaceName) override {
    // The notification value is written as its integer: slot S with value 1 and no surface gives
    // "Notify(S,1,null)".
    Record("Notify", {adSlot, std::to_string(static_cast<int>(flags)), surfaceName.value_or("null")});
  }

  // Custom content.
  AdEvent<AdEventArgs::CustomContentFailedToLoadEventArgs>& OnCustomContentFailedToLoad() override {
    return _onCustomContentFailedToLoad;
  }
  AdEvent<AdEventArgs::CustomContentLoadEventArgs>& OnCustomContentLoaded() override { return _onCustomContentLoaded; }
  AdEvent<AdEventArgs::CustomContentFailedHandleClickEventArgs>& OnCustomContentFailedHandleClick() override {
    return _onCustomContentFailedHandleClick;
  }
  AdEvent<AdEventArgs::CustomContentHandleClickEventArgs>& OnCustomContentHandleClick() override {
    return _onCustomContentHandleClick;
  }
  void SubscribeCustomContentEvents() override { Record("SubscribeCustomContentEvents"); }
  void UnsubscribeCustomContentEvents() override { Record("UnsubscribeCustomContentEvents"); }
  void PrecacheCustomContent(const std::string& adSlot) override { Record("PrecacheCustomContent", {adSlot}); }
  void DestroyCustomContent(const std::string& adSlot) override { Record("DestroyCustomContent", {adSlot}); }
  bool CustomContentExists(const std::string& adSlot) override {
    Record("CustomContentExists", {adSlot});
    // Custom content has no availability query in this class, so `available` plays no part for it.
    return exists[AdType::CustomContent];
  }

  // Targeting.
  void SetUserAuthInfo(const std::string& SNId, const std::string& SNQidId, const std::string& SNAuthToken) override {
    // Arguments appear in the order received and an empty one keeps its place: "a", "" and "t"
    // give "SetUserAuthInfo(a,,t)".
    Record("SetUserAuthInfo", {SNId, SNQidId, SNAuthToken});
  }
  void SetAppNetworkUserId(const std::string& appNetworkUserId) override {
    Record("SetAppNetworkUserId", {appNetworkUserId});
  }
  void SetFacebookInfo(const std::string& facebookId, const std::string& tokenString) override {
    Record("SetFacebookInfo", {facebookId, tokenString});
  }
  void SetPobInfo(const std::string& pobId, const std::string& tokenString) override {
    Record("SetPobInfo", {pobId, tokenString});
  }
  void SetQLiveInfo(const std::string& id, const std::string& tokenString) override {
    Record("SetQLiveInfo", {id, tokenString});
  }
  void AddCustomTargetingParameter(const std::string& key, const std::string& value) override {
    // No parameter is stored, so adding a key twice or removing an unknown one just adds entries
    // to the list.
    Record("AddCustomTargetingParameter", {key, value});
  }
  void RemoveCustomTargetingParameter(const std::string& key) override {
    Record("RemoveCustomTargetingParameter", {key});
  }
  void RemoveAllCustomTargetingParameters() override { Record("RemoveAllCustomTargetingParameters"); }

 private:
  // Joins the arguments with commas inside parentheses, so {"S","1"} under the name "Show" becomes
  // "Show(S,1)" and an empty list gives "Show()". Commas within an argument are not escaped, so
  // "a,b" looks like two arguments.
  void Record(const std::string& name, const std::vector<std::string>& arguments = {}) {
    std::string call = name + "(";
    for (std::size_t index = 0; index < arguments.size(); ++index) {
      if (index > 0) call += ",";
      call += arguments[index];
    }
    call += ")";
    // Stored before the hook runs, so the hook finds the current call at the end of the list, and
    // calls it provokes are listed after the one that caused them.
    _calls.push_back(call);
    // The hook gets the local string, not the list's element, so the reference stays valid when
    // nested calls grow the list or ClearCalls empties it. Nested calls run the hook again, so a
    // hook should test the text before it acts, or it may recurse without end.
    if (onCall) onCall(call);
  }

  std::vector<std::string> _calls;
  bool _initialized = false;
  bool _disabled = false;
  // Each event below is an object of its own and raising one raises no other. A test that plays a
  // whole ad must raise displayed, clicked and dismissed itself.
  AdEvent<AdEventArgs::SdkInitializedEventArgs> _onSdkInitialized;
  AdEvent<AdEventArgs::TrackCallEventArgs> _onTrackCall;
  AdEvent<AdEventArgs::TrackImpressionEventArgs> _onTrackImpression;
  AdEvent<AdEventArgs::BannerAdEventArgs> _onBannerAdDisplayed;
  AdEvent<AdEventArgs::BannerAdEventArgs> _onBannerAdClicked;
  AdEvent<AdEventArgs::BannerAdFailedToDisplayEventArgs> _onBannerAdFailedToDisplay;
  AdEvent<AdEventArgs::BannerAdFailedMemoryThresholdEventArgs> _onBannerAdFailedMemoryThreshold;
  AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdLoaded;
  AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdDismissed;
  AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdDisplayed;
  AdEvent<AdEventArgs::InterstitialAdFailedToDisplayEventArgs> _onInterstitialAdFailedToDisplay;
  AdEvent<AdEventArgs::InterstitialAdFailedToLoadEventArgs> _onInterstitialAdFailedToLoad;
  AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdSkipped;
  AdEvent<AdEventArgs::InterstitialAdEventArgs> _onInterstitialAdClicked;
  AdEvent<AdEventArgs::InterstitialAdFailedMemoryThresholdEventArgs> _onInterstitialAdFailedMemoryThreshold;
  AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdLoaded;
  AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdDismissed;
  AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdDisplayed;
  AdEvent<AdEventArgs::PrestitialAdFailedToDisplayEventArgs> _onPrestitialAdFailedToDisplay;
  AdEvent<AdEventArgs::PrestitialAdFailedToLoadEventArgs> _onPrestitialAdFailedToLoad;
  AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdSkipped;
  AdEvent<AdEventArgs::PrestitialAdEventArgs> _onPrestitialAdClicked;
  AdEvent<AdEventArgs::RewardedAdCreditSuccessEventArgs> _onCreditValidationSuccess;
  AdEvent<AdEventArgs::RewardedAdCreditFailureEventArgs> _onCreditValidationFailure;
  AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdLoaded;
  AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdDismissed;
  AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdDisplayed;
  AdEvent<AdEventArgs::RewardedAdFailedToDisplayEventArgs> _onRewardedAdFailedToDisplay;
  AdEvent<AdEventArgs::RewardedAdFailedToLoadEventArgs> _onRewardedAdFailedToLoad;
  AdEvent<AdEventArgs::RewardedAdEventArgs> _onRewardedAdClicked;
  AdEvent<AdEventArgs::RewardedAdFailedMemoryThresholdEventArgs> _onRewardedAdFailedMemoryThreshold;
  AdEvent<AdEventArgs::CustomContentFailedToLoadEventArgs> _onCustomContentFailedToLoad;
  AdEvent<AdEventArgs::CustomContentLoadEventArgs> _onCustomContentLoaded;
  AdEvent<AdEventArgs::CustomContentFailedHandleClickEventArgs> _onCustomContentFailedHandleClick;
  AdEvent<AdEventArgs::CustomContentHandleClickEventArgs> _onCustomContentHandleClick;
};

}  // namespace TovelGames::Framework::Services::Advertising::Testing
