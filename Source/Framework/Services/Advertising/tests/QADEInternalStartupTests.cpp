/*
 * Checks how the adapter starts, what it hands to the engine and how a start can fail. The tests
 * call Initialize directly when they look at the arguments or at an early failure, and Start with
 * a chosen result when they need the facade's answer. The outcome is read from the
 * OnSdkInitialized event, from IsInitialized and from the last breadcrumb. Parameterised tests
 * cover the client ids, the default mediator and the GDPR states. The remaining tests deal with
 * disposing and with switching the adapter off and on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/Testing/AdvertisingTestServices.h"
#include "Source/Framework/Services/Advertising/tests/GdprComplianceDoubles.h"
#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;
using ::testing::_;
using ::testing::HasSubstr;
using ::testing::NiceMock;
using ::testing::Return;

// Reports failure in both forms: the callback version calls the error callback, and the async
// version completes normally with an empty value instead of throwing.
class FailingQidService final : public Core::AbstractService, public QId::IQidService {
 public:
  void Get(SuccessCallback, ErrorCallback errorCallback) override {
    if (errorCallback) errorCallback();
  }
  sys::Task<std::optional<std::string>> GetAsync() override {
    return sys::Task<>::FromResult(std::optional<std::string>());
  }
};

using QADEInternalStartupTests = QADEInternalTest;

TEST_F(QADEInternalStartupTests, ValidateNamesTheMissingMandatoryKeysInOrder) {
  EXPECT_TRUE(Adapter().Validate());
  EXPECT_EQ(BreadcrumbRecorderTesting::Messages(), std::vector<std::string>{"[!] Ads config validation success."});

  auto& context = Core::Context::GetInstance();
  // One key is emptied and the other removed, and both must count as missing. They are changed
  // with helium first but reported with applovin first, so the message follows the adapter's own
  // order.
  context.PutData(AdsConsts::Context::Name, AdsConsts::Context::KeyHeliumAppId, std::string(), true);
  context.RemoveData(AdsConsts::Context::Name, AdsConsts::Context::KeyApplovinSdkKey);

  EXPECT_FALSE(Adapter().Validate());
  const auto errors = ErrorLines();
  // Validation logs two errors: one with the list of keys and one with the general message.
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_THAT(errors[0], HasSubstr("Following fields are mandatory that should be provided via Context: "
                                   "applovinsdkkey, heliumappid"));
  EXPECT_THAT(errors[1], HasSubstr(AdsConsts::ErrorString::ContextValidationError));
}

TEST_F(QADEInternalStartupTests, InSunsetPhase2TheStartFailsAtOnceWithoutTouchingTheFacade) {
  // Activated before Initialize, which has to find the phase already in effect.
  Compliance::Testing::SunsetActivationTesting sunset(Compliance::SunsetState::Phase2);
  std::vector<bool> results;
  Adapter().OnSdkInitialized().Subscribe(
      [&](AdEventArgs::AdEventSender sender, const AdEventArgs::SdkInitializedEventArgs& args) {
        EXPECT_EQ(sender, AdapterSender());
        results.push_back(args.Success);
      });
  EXPECT_CALL(*facade, InitializeSDKWithQadeContext).Times(0);
  EXPECT_CALL(*facade, SetContinueLoadingI12Enabled).Times(0);
  // The facade claims to be initialised, yet the adapter must still answer false below, so in this
  // phase it does not simply pass on the facade's state.
  facade->initialized = true;

  Adapter().Initialize();

  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Adapter().IsInitialized());
}

TEST_F(QADEInternalStartupTests, WithoutAFacadeTheStartFailsWithAClearError) {
  // Leaves the adapter without a manager when it starts. This has to end as a reported failure,
  // with one error and one event, and not as a null access.
  facade.reset();
  std::vector<bool> results;
  Adapter().OnSdkInitialized().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::SdkInitializedEventArgs& args) {
        results.push_back(args.Success);
      });

  Adapter().Initialize();

  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Adapter().IsInitialized());
  ASSERT_EQ(ErrorLines().size(), 1U);
  EXPECT_THAT(ErrorLines()[0], HasSubstr("QADEManager is not available"));
}

// One row of start conditions and the values the engine should receive. An empty playerId means
// that the player's id could not be fetched.
struct ClientCase {
  bool tablet;
  std::shared_ptr<QId::IQidService> qidService;
  int clientId;
  std::optional<std::string> playerId;
};

class QADEInternalClientTests : public QADEInternalTest, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(QADEInternalClientTests, StartsTheFacadeWithTheClientIdTheAppIdAndThePlayersContext) {
  const auto& param = GetParam();
  ON_CALL(service, IsTablet()).WillByDefault(Return(param.tablet));
  std::shared_ptr<Engine::QadeContext> given;
  // The context is moved out of the call so it can be checked after Initialize returns. An ASSERT
  // inside the lambda would only leave the lambda.
  EXPECT_CALL(*facade, InitializeSDKWithQadeContext(param.clientId, "1234567", _, _))
      .WillOnce([&](int, const std::string&, std::shared_ptr<Engine::QadeContext> context, const std::string&) {
        given = std::move(context);
      });
  // Set before Initialize, because the player id is already part of the context handed over there.
  Adapter().SetQidService(param.qidService);

  Adapter().Initialize();

  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->UserContext()->PlayerId(), param.playerId);
  EXPECT_EQ(given->UsercentricsSdkVersion(), "2.15.4");
  EXPECT_TRUE(given->EnableCmpPassiveMode());
  ASSERT_NE(given->MediatorContext(), nullptr);
  // The mediator type is chartboost, although its settings are filed under the key "helium".
  EXPECT_EQ(given->MediatorContext()->MediatorType(), Engine::QADEConstants::MediatorType::chartboost);
  // The app id sits two levels deep: "helium" leads to a nested dictionary, which holds "app_id"
  // as a string. Each step is asserted because the next one dereferences its result.
  const auto* helium = given->MediatorContext()->ContextDictionary().Find("helium");
  ASSERT_NE(helium, nullptr);
  const auto* heliumSettings = helium->As<Engine::MediatorContext::Dictionary>();
  ASSERT_NE(heliumSettings, nullptr);
  const auto* appId = (*heliumSettings)->Find("app_id");
  ASSERT_NE(appId, nullptr);
  ASSERT_NE(appId->As<std::string>(), nullptr);
  EXPECT_EQ(*appId->As<std::string>(), "0123456789abcdef01234567");
  ASSERT_NE(given->ULMContext(), nullptr);
  EXPECT_TRUE(given->ULMContext()->Attributes().Contains("name"));
  const auto* engineVersion = given->ULMContext()->Attributes().Find("stavo_version");
  ASSERT_NE(engineVersion, nullptr);
  EXPECT_EQ(*engineVersion, "1.0.0");
}

// A phone gives client id 3 and a tablet 13. In the third row the id service fails, and the start
// still goes ahead with the phone's id and no player id.
INSTANTIATE_TEST_SUITE_P(PhonesTabletsAndIds, QADEInternalClientTests,
                         ::testing::Values(ClientCase{false, std::make_shared<FixedQidService>("qid-1"), 3, "qid-1"},
                                           ClientCase{true, std::make_shared<FixedQidService>("qid-2"), 13, "qid-2"},
                                           ClientCase{false, std::make_shared<FailingQidService>(), 3, std::nullopt}));

// When nothing is configured, expected is empty too, which stands for no call at all rather than a
// call with some default value.
struct MediatorCase {
  std::optional<AdsConsts::Mediator> configured;
  std::optional<Engine::QADEConstants::Mediator> expected;
};

class QADEInternalMediatorTests : public QADEInternalTest, public ::testing::WithParamInterface<MediatorCase> {};

TEST_P(QADEInternalMediatorTests, TheConfiguredDefaultMediatorBecomesTheEnginesOwn) {
  if (GetParam().configured) {
    // Must be in the context before Initialize, which reads it and passes it to the facade.
    AdsContext::Builder::Create(Core::Context::GetInstance()).SetConfigDefaultMediator(*GetParam().configured);
  }
  if (GetParam().expected) {
    EXPECT_CALL(*facade, SetDefaultMediator(*GetParam().expected));
  } else {
    EXPECT_CALL(*facade, SetDefaultMediator).Times(0);
  }

  Adapter().Initialize();
}

INSTANTIATE_TEST_SUITE_P(
    Mediators, QADEInternalMediatorTests,
    ::testing::Values(MediatorCase{std::nullopt, std::nullopt},
                      MediatorCase{AdsConsts::Mediator::GAM, Engine::QADEConstants::Mediator::gam},
                      MediatorCase{AdsConsts::Mediator::Helium, Engine::QADEConstants::Mediator::helium},
                      MediatorCase{AdsConsts::Mediator::AppLovin, Engine::QADEConstants::Mediator::applovin}));

// The exception must not leave Initialize. The game gets a single failed result, as with any other
// failed start, and the cause goes to the error log and the breadcrumbs.
TEST_F(QADEInternalStartupTests, AnExceptionWhileStartingEndsTheStartFailed) {
  EXPECT_CALL(*facade, InitializeSDKWithQadeContext).WillOnce([](auto&&...) {
    throw sys::InvalidOperationException("runner down");
  });
  std::vector<bool> results;
  Adapter().OnSdkInitialized().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::SdkInitializedEventArgs& args) {
        results.push_back(args.Success);
      });

  Adapter().Initialize();

  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Adapter().IsInitialized());
  ASSERT_FALSE(ErrorLines().empty());
  EXPECT_THAT(ErrorLines()[0], HasSubstr("QADE initialization has failed with an exception."));
  EXPECT_EQ(BreadcrumbRecorderTesting::Messages().back(), "[!] Ads initialization has failed due to an exception.");
}

// The two int fields are the exact number of calls expected on the consent manager, so 0 also
// forbids the call.
struct ConsentCase {
  bool applicable;
  bool legacy;
  int readyToApply;
  int notSubjectToGdpr;
  const char* breadcrumb;
};

class QADEInternalConsentTests : public QADEInternalTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(QADEInternalConsentTests, TheResolvedGdprStateDecidesWhatTheEngineIsTold) {
  const auto& param = GetParam();
  auto gdpr = std::make_shared<NiceMock<MockGDPRAdapter>>();
  ON_CALL(*gdpr, IsApplicableFastCheck()).WillByDefault(Return(param.applicable));
  ON_CALL(*gdpr, UseLegacyConsent()).WillByDefault(Return(param.legacy));
  // Needed for the third row, whose breadcrumb prints this answer as IsResolved=True.
  ON_CALL(*gdpr, IsResolved()).WillByDefault(Return(true));
  std::function<void()> onResolved;
  // Keeps the action and returns false, as if the GDPR state were still open. The test then
  // decides when it resolves, and nothing is sent to the consent manager before that.
  EXPECT_CALL(*gdpr, WhenResolved).WillOnce([&](std::function<void()> action) {
    onResolved = std::move(action);
    return false;
  });
  EXPECT_CALL(*consentManager, ReadyToApplyConsent).Times(param.readyToApply);
  EXPECT_CALL(*consentManager, SignalNotSubjectToGdpr).Times(param.notSubjectToGdpr);
  Adapter().SetComplianceService(ComplianceWithGdpr(gdpr));

  // The start result is a failure on purpose: the consent step must be registered regardless of
  // it.
  Start(/*success=*/false);
  // Calling an empty std::function would throw, so a missing registration ends the test here.
  ASSERT_TRUE(onResolved);
  onResolved();

  EXPECT_EQ(BreadcrumbRecorderTesting::Messages().back(), std::string("[!] ") + param.breadcrumb);
}

// Legacy consent silences the consent manager in either GDPR state. Without it, an applicable
// player leads to ReadyToApplyConsent, and a player outside GDPR leads to SignalNotSubjectToGdpr.
INSTANTIATE_TEST_SUITE_P(
    GdprStates, QADEInternalConsentTests,
    ::testing::Values(ConsentCase{true, true, 0, 0, "Settings consent value via s2s due to legacy consent."},
                      ConsentCase{true, false, 1, 0, "Settings consent value via CMP."},
                      ConsentCase{false, true, 0, 0,
                                  "Cannot set consent value via CMP. GDPRAdapter IsResolved=True, Applicable=False"},
                      ConsentCase{false, false, 0, 1, "Signaling Non-GDPR CMP state to QADE."}));

TEST_F(QADEInternalStartupTests, AFailingConsentManagerIsContained) {
  auto gdpr = std::make_shared<NiceMock<MockGDPRAdapter>>();
  ON_CALL(*gdpr, IsApplicableFastCheck()).WillByDefault(Return(true));
  // The action runs inside the WhenResolved call, so the exception thrown below passes through the
  // adapter's own start code and has to be caught there.
  ON_CALL(*gdpr, WhenResolved).WillByDefault([](std::function<void()> action) {
    action();
    return true;
  });
  EXPECT_CALL(*consentManager, ReadyToApplyConsent).WillOnce([] { throw sys::InvalidOperationException("no CMP"); });
  Adapter().SetComplianceService(ComplianceWithGdpr(gdpr));

  Start();

  // The failure shows up only as a breadcrumb, and nothing is thrown out of Start.
  EXPECT_EQ(BreadcrumbRecorderTesting::Messages().back(),
            "[!] Passing consents to QADE has failed. It is probably QADE doesn't configured to enable CMP.");
}

// One start gives exactly one result, and the breadcrumb spells the bool as "True".
TEST_F(QADEInternalStartupTests, TheStartResultIsRaisedWithTheFacadesState) {
  std::vector<bool> results;
  Adapter().OnSdkInitialized().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::SdkInitializedEventArgs& args) {
        results.push_back(args.Success);
      });

  Start(/*success=*/true);

  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(Adapter().IsInitialized());
  EXPECT_EQ(BreadcrumbRecorderTesting::Messages().back(), "[!] Ads initialization ended with status: True");
}

// The second Dispose must not reach the facade again. After the first one the adapter also reports
// itself as not initialised and has removed its handler from the start event.
TEST_F(QADEInternalStartupTests, DisposingTwiceReleasesTheFacadeOnce) {
  EXPECT_CALL(*facade, Dispose).Times(1);
  Start();

  Adapter().Dispose();
  Adapter().Dispose();

  EXPECT_FALSE(Adapter().IsInitialized());
  EXPECT_EQ(facade->OnSDKInitialized.Count(), 0U);
}

TEST_F(QADEInternalStartupTests, DisableAndEnableSwitchOnlyOnChange) {
  Adapter().Disable();
  Adapter().Disable();
  EXPECT_TRUE(Adapter().IsDisabled());

  // A single Enable undoes two Disable calls, so the state is a plain switch and not a counter.
  Adapter().Enable();
  EXPECT_FALSE(Adapter().IsDisabled());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
