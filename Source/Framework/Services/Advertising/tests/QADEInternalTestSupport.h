#pragma once
// A fixture for the ad engine adapter: a fresh "AdsContext" with every mandatory key, a service double
// that owns the adapter, a facade double the adapter's creator hands out (none once the test drops it),
// a consent manager double, the crash SDK running and a fresh service container.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/NativeMirrors.h"
#include "Sdk/Ads/Testing/MockConsentManager.h"
#include "Sdk/Ads/Testing/MockQADEManager.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"
#include "Source/Framework/Services/Advertising/tests/BreadcrumbRecorderTesting.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

class MockAdvertisingService : public Core::AbstractService, public IAdvertisingService {
 public:
  MOCK_METHOD(AdEventArgs::AdEvent<AdEventArgs::SdkInitializedEventArgs>&, OnSdkInitialized, (), (override));
  MOCK_METHOD(AdEventArgs::AdEvent<AdEventArgs::TrackCallEventArgs>&, OnTrackCall, (), (override));
  MOCK_METHOD(AdEventArgs::AdEvent<AdEventArgs::TrackImpressionEventArgs>&, OnTrackImpression, (), (override));
  MOCK_METHOD(std::shared_ptr<AdTypes::IAdTypeApiBannerAd>, BannerAd, (), (const, override));
  MOCK_METHOD(std::shared_ptr<AdTypes::IAdTypeApiInterstitialAd>, InterstitialAd, (), (const, override));
  MOCK_METHOD(std::shared_ptr<AdTypes::IAdTypeApiPrestitialAd>, PrestitialAd, (), (const, override));
  MOCK_METHOD(std::shared_ptr<AdTypes::IAdTypeApiRewardedAd>, RewardedAd, (), (const, override));
  MOCK_METHOD(std::shared_ptr<AdTypes::ICustomContentApi>, CustomContent, (), (const, override));
  MOCK_METHOD(std::shared_ptr<Targeting::ITargetingApi>, Targeting, (), (const, override));
  MOCK_METHOD(bool, IsInitialized, (), (const, override));
  MOCK_METHOD(bool, IsDisabled, (), (const, override));
  MOCK_METHOD(AdSlotPickBehavior, PickBehavior, (), (const, override));
  MOCK_METHOD(bool, IsTablet, (), (const, override));
  MOCK_METHOD(bool, IsAdhoc, (), (const, override));
  MOCK_METHOD(void, Disable, (), (override));
  MOCK_METHOD(void, Enable, (), (override));
  MOCK_METHOD(std::shared_ptr<GuardZone::IGuardInitialization>, CreateGuardInitializationZone,
              (std::function<void(bool)>), (override));
};

// The engine runs: the adapter reads the application's facts.
class QADEInternalTest : public stavo::testing::EngineTest {
 protected:
  using NiceFacade = ::testing::NiceMock<::Qalvi::QADE::Testing::MockQADEManager>;

  QADEInternalTest() {
    auto& context = Core::Context::GetInstance();
    context.CreateContext(AdsConsts::Context::Name, /*forceOverrideFlag=*/true);
    AdsContext::Builder::Create(context)
        .SetQADEAppId("1234567")
        .SetAdmob("ca-app-pub-0000000000000000~0000000000")
        .SetAppLovin("applovin-key")
        .SetHeliumAppId("0123456789abcdef01234567")
        .SetHeliumAppSignature("0123456789abcdef0123456789abcdef01234567");
    Core::ServiceLocator::Instance().Destroy();
    // A real facade made earlier in the process installed the native SDK's mirrors; this fixture's
    // engine contexts stay plain, as there is no native SDK here.
    ::Qalvi::QADE::NativeMirrors::Install({});
  }
  ~QADEInternalTest() override {
    adapter.reset();
    // The engine keeps the player id for the whole process.
    ::Qalvi::QADE::AdsRunnerBase::CmpParameters = {};
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::GetInstance().CreateContext(AdsConsts::Context::Name, /*forceOverrideFlag=*/true);
  }

  QADE::QADEInternal& Adapter() {
    if (!adapter) adapter = MakeAdapter(service);
    return *adapter;
  }
  // An adapter over this fixture's doubles, as the product's factory makes one over the real engine.
  std::unique_ptr<QADE::QADEInternal> MakeAdapter(IAdvertisingService& owner) {
    return std::make_unique<QADE::QADEInternal>(
        owner, [this] { return facade ? facade->Handle() : nullptr; }, [this] { return consentManager.get(); });
  }
  const void* ServiceSender() const { return static_cast<const IAdvertisingService*>(&service); }
  const void* AdapterSender() const { return static_cast<const IAdvertisingInternal*>(adapter.get()); }

  // Starts the adapter and has the facade report the given start result.
  void Start(bool success = true) {
    Adapter().Initialize();
    facade->initialized = success;
    facade->OnSDKInitialized.Raise(::Qalvi::QADE::QADEConstants::SDK::helium, "started");
  }

  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> errors;
    for (const auto& line : console.Lines()) {
      if (line.type == stavo::LogType::Error) errors.push_back(line.text);
    }
    return errors;
  }

  stavo::ConsoleCapture console;
  BreadcrumbRecorderTesting breadcrumbs{/*startCrashSdk=*/true};
  std::shared_ptr<NiceFacade> facade = std::make_shared<NiceFacade>();
  std::shared_ptr<::Qalvi::QADE::Testing::MockConsentManager> consentManager =
      std::make_shared<::testing::StrictMock<::Qalvi::QADE::Testing::MockConsentManager>>();
  ::testing::NiceMock<MockAdvertisingService> service;
  std::unique_ptr<QADE::QADEInternal> adapter;
};

}  // namespace TovelGames::Framework::Services::Advertising::Testing
