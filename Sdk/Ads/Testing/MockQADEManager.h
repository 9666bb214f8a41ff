/*
 * Joins an engine object and the facade interface in one class, so code written against
 * IQADEManager can be given a handle to it. Questions about state are answered from two public
 * fields, while commands and lookups go through gmock. Initialising links the two sides: its
 * default action stores the context, which qadeContext() then returns.
 */
#pragma once
// A facade double: its calls are mocks, its events are raised by the test, and it answers with the
// context it was last given. Like the engine's objects it tells its handles when it is gone, so an
// adapter handed one sees a destroyed facade as none.

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Sdk/Ads/Integration/IQADEManager.h"

namespace Qalvi::QADE::Testing {

class MockQADEManager : public stavo::EngineObject, public IQADEManager {
 public:
  MockQADEManager() {
    // A default action and not an expectation, so a test need not expect the call. A test that
    // sets its own action for it replaces this one, and the context is then not taken over. A null
    // context is stored like any other.
    ON_CALL(*this, InitializeSDKWithQadeContext)
        .WillByDefault([this](int, const std::string&, std::shared_ptr<QadeContext> adopted, const std::string&) {
          context = std::move(adopted);
        });
  }

  // A handle as the product's facade creator hands one out.
  stavo::Ref<IQADEManager> Handle() { return stavo::Ref<IQADEManager>(*this); }

  // Plain overrides, so reading the state needs no expectation and does not show up as an
  // unexpected call.
  bool IsInitialized() const override { return initialized; }
  std::shared_ptr<QadeContext> qadeContext() const override { return context; }

  MOCK_METHOD(void, SetEnvironment, (QAPEnvironment), (override));
  MOCK_METHOD(void, SetDevelopmentModeEnabled, (bool), (override));
  MOCK_METHOD(void, SetContinueLoadingI12Enabled, (bool), (override));
  MOCK_METHOD(void, SetAutomatedInAppPurchaseTrackingEnabled, (bool), (override));
  MOCK_METHOD(void, SetDefaultMediator, (QADEConstants::Mediator), (override));
  MOCK_METHOD(void, InitializeSDKWithQadeContext,
              (int, const std::string&, std::shared_ptr<QadeContext>, const std::string&), (override));
  // Just records the call. The object lives on and its handles stay valid until the mock itself is
  // destroyed.
  MOCK_METHOD(void, Dispose, (), (override));

  MOCK_METHOD(void, CreateBannerAd, (const std::string&, BannerPosition, bool), (override));
  MOCK_METHOD(void, ShowBannerAd, (const std::string&), (override));
  MOCK_METHOD(void, HideBannerAd, (const std::string&), (override));
  MOCK_METHOD(void, DestroyBannerAd, (const std::string&), (override));
  // Without an action set by the test, gmock answers false here, so a banner does not exist until
  // the test says so, even after CreateBannerAd.
  MOCK_METHOD(bool, IsBannerAdExists, (const std::string&), (const, override));

  MOCK_METHOD(void, PrecacheInterstitialAd, (const std::string&), (override));
  MOCK_METHOD(void, PrecachePrestitialAd, (const std::string&), (override));
  MOCK_METHOD(void, PrecacheRewardedAd, (const std::string&), (override));
  MOCK_METHOD(void, ShowInterstitialAd, (const std::string&, const SurfaceName&), (override));
  MOCK_METHOD(void, ShowRewardedAd, (const std::string&, const SurfaceName&), (override));
  MOCK_METHOD(void, ShowPrestitialAd, (const std::string&), (override));
  MOCK_METHOD(void, DestroyInterstitialAd, (const std::string&), (override));
  MOCK_METHOD(void, DestroyPrestitialAd, (const std::string&), (override));
  MOCK_METHOD(void, DestroyRewardedAd, (const std::string&), (override));
  // The creating and destroying calls above do not change these answers. A test that needs an ad
  // to exist sets this result and the matching getter, so that the two agree.
  MOCK_METHOD(bool, IsInterstitialAdExists, (const std::string&), (const, override));
  MOCK_METHOD(bool, IsPrestitialAdExists, (const std::string&), (const, override));
  MOCK_METHOD(bool, IsRewardedAdExists, (const std::string&), (const, override));
  // By default the three ad getters give a null pointer and the icon getters no value. An ad
  // returned by an action is shared, so the action keeps it alive as well.
  MOCK_METHOD(std::shared_ptr<const InterstitialAd>, GetInterstitialAd, (const std::string&), (const, override));
  MOCK_METHOD(std::shared_ptr<const PrestitialAd>, GetPrestitialAd, (const std::string&), (const, override));
  MOCK_METHOD(std::shared_ptr<const RewardedAd>, GetRewardedAd, (const std::string&), (const, override));
  MOCK_METHOD(std::optional<BrandedHudIcon>, GetInterstitialBrandedHudIcon, (const std::string&), (const, override));
  MOCK_METHOD(std::optional<BrandedHudIcon>, GetRewardedAdBrandedHudIcon, (const std::string&), (const, override));

  // The prompt and surface calls take an ad name and a surface, and both can be matched; the one
  // for an ad not offered takes the name alone.
  MOCK_METHOD(void, DidPromptRewardedAd, (const std::string&, const SurfaceName&), (override));
  MOCK_METHOD(void, DidPromptAcceptRewardedAd, (const std::string&, const SurfaceName&), (override));
  MOCK_METHOD(void, DidSurfaceRewardedAd, (const std::string&, const SurfaceName&), (override));
  MOCK_METHOD(void, DidSurfaceClickRewardedAd, (const std::string&, const SurfaceName&), (override));
  MOCK_METHOD(void, DidNotOfferAdRewardedAd, (const std::string&), (override));

  MOCK_METHOD(void, LoadCustomContentLoader, (const std::string&), (override));
  MOCK_METHOD(void, DestroyCustomContentLoader, (const std::string&), (override));
  MOCK_METHOD(bool, IsCustomContentExists, (const std::string&), (const, override));

  // The default action of the initialising call leaves this as it is. A test sets it when the code
  // under test should see the facade as ready.
  bool initialized = false;
  // Starts out as a real, empty context, so code that reads it before initialising does not get
  // null.
  std::shared_ptr<QadeContext> context = std::make_shared<QadeContext>();
};

}  // namespace Qalvi::QADE::Testing
