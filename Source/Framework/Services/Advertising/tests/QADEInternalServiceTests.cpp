// The ad engine adapter under the real advertising service, over a facade double.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Sdk/Ads/Testing/FakeAds.h"
#include "Source/Framework/Services/Advertising/AdvertisingService.h"
#include "Source/Framework/Services/Advertising/Testing/AdvertisingTestServices.h"
#include "Source/Framework/Services/Advertising/tests/GdprComplianceDoubles.h"
#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// Puts the real service on top of the adapter, and starts both in the constructor so a test body
// begins with a running service.
class QADEInternalServiceTests : public QADEInternalTest {
 protected:
  QADEInternalServiceTests() {
    // The slots go into the context before the service is loaded, so they are known when it
    // starts.
    AdsContext::Builder::Create(Core::Context::GetInstance())
        .AppendAdSlot("MOB_PLOVIX_BAN", AdType::BannerAd)
        .AppendAdSlot("MOB_PLOVIX_I12", AdType::InterstitialAd)
        .AppendAdSlot("MOB_PLOVIX_RWD", AdType::RewardedAd);
    // Behaves like a GDPR state that is already resolved: the action runs at once inside the call,
    // and true is returned.
    ON_CALL(*gdpr, WhenResolved).WillByDefault([](std::function<void()> action) {
      action();
      return true;
    });
    // Consent is not the subject of these tests, so the signal is accepted however often it comes.
    EXPECT_CALL(*consentManager, SignalNotSubjectToGdpr).Times(::testing::AnyNumber());
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<QId::IQidService>(std::make_shared<FixedQidService>("qid-9"))
            .Add<Compliance::IComplianceService>(ComplianceWithGdpr(gdpr))
            .Add<IAdvertisingService>(advertising));
    // The flag is set before the event, so a handler that asks the facade for its state finds it
    // started.
    facade->initialized = true;
    facade->OnSDKInitialized.Raise(Engine::QADEConstants::SDK::helium, "started");
  }

  std::shared_ptr<NiceMock<MockGDPRAdapter>> gdpr = std::make_shared<NiceMock<MockGDPRAdapter>>();
  // The service calls this factory with itself as owner, so the adapter reports to the real
  // service and not to the base fixture's mock.
  std::shared_ptr<AdvertisingService> advertising = std::make_shared<AdvertisingService>(
      [this](IAdvertisingService& owner) { return std::shared_ptr<IAdvertisingInternal>(MakeAdapter(owner)); });
};

TEST_F(QADEInternalServiceTests, TheServiceStartsTheEngineWithThePlayersQid) {
  EXPECT_TRUE(advertising->IsInitialized());
  EXPECT_EQ(facade->context->UserContext()->PlayerId(), "qid-9");
}

// No interstitial is reported as existing, so none may be destroyed. The second Disable finds the
// service already disabled and must not repeat the destroy calls.
TEST_F(QADEInternalServiceTests, DisablingTwiceDestroysTheExistingAdsOnce) {
  ON_CALL(*facade, IsBannerAdExists("MOB_PLOVIX_BAN")).WillByDefault(Return(true));
  ON_CALL(*facade, IsRewardedAdExists("MOB_PLOVIX_RWD")).WillByDefault(Return(true));
  EXPECT_CALL(*facade, DestroyBannerAd("MOB_PLOVIX_BAN")).Times(1);
  EXPECT_CALL(*facade, DestroyRewardedAd("MOB_PLOVIX_RWD")).Times(1);
  EXPECT_CALL(*facade, DestroyInterstitialAd).Times(0);

  advertising->Disable();
  advertising->Disable();

  EXPECT_TRUE(advertising->IsDisabled());
}

TEST_F(QADEInternalServiceTests, AShownRewardedVideoTurnsIntoTheServicesDismissal) {
  EXPECT_CALL(*facade, ShowRewardedAd("MOB_PLOVIX_RWD", std::optional<std::string>("coins")));
  bool credited = false;
  advertising->RewardedAd()->OnDismissed().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::RewardedAdEventArgs& args) {
        credited = args.DidReceiveCredit;
      });

  advertising->RewardedAd()->Show("coins");
  // The facade is a double and never closes an ad by itself, so the closing is raised by hand,
  // with the slot that Show was expected to use.
  Engine::Testing::FakeRewardedAd ad("MOB_PLOVIX_RWD");
  Engine::RewardedAdEventArgs closed;
  closed.SurfaceName = "coins";
  closed.DidReceiveCredit = true;
  facade->OnRewardedAdDismissedWithResult.Raise(&ad, closed);

  EXPECT_TRUE(credited);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
