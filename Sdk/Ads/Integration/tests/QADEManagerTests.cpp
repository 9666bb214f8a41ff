// The facade component on the headless engine: one per process, its first context, its object across
// scene loads, the test-mode lookup and the settings kept before a runner exists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE {
namespace {

using ::testing::HasSubstr;

constexpr const char* kOtherScene = "Other";

// Asks for the facade when it wakes.
class InstanceAsker : public stavo::Component {
 public:
  explicit InstanceAsker(std::function<void()> ask) : ask_(std::move(ask)) {}

 protected:
  // The callback runs during the wake phase itself, so it sees the scene while objects created
  // after this one are still asleep.
  void Awake() override { ask_(); }

 private:
  std::function<void()> ask_;
};

class QADEManagerTests : public stavo::testing::EngineTest {
 protected:
  QADEManagerTests() {
    auto config = Config();
    // The extra scene holds one named object, which lets a test confirm that the load really
    // happened.
    config.scenes.Register(kOtherScene, [](stavo::Engine& engine) { engine.CreateObject("Scenery"); });
    StartHost(std::move(config));
  }
  // Test mode, the default mediator, the client parameters and the consent manager belong to the
  // process, not to the host. Without this reset, values such as applovin or "app-7" would carry
  // over into the next test run in the same process.
  ~QADEManagerTests() override {
    QADEManager::SetTestMode(false);
    AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::helium;
    ClientParameters::Instance() = {};
    ConsentManager::ResetForNewRun();
  }

  stavo::ConsoleCapture console_;
};

TEST_F(QADEManagerTests, TheCreatedFacadeIsRegisteredWithAnEmptyContextAndTheProductionEnvironment) {
  const auto facade = QADEManager::Create();

  ASSERT_TRUE(facade);
  EXPECT_EQ(facade->GetSceneObject().Name(), "QADEManager");
  EXPECT_EQ(QADEManager::Instance(), facade);
  EXPECT_EQ(facade->GetEnvironment(), QAPEnvironment::production);
  // This has to be an ASSERT, because the next line dereferences the context.
  ASSERT_NE(facade->qadeContext(), nullptr);
  EXPECT_NE(facade->qadeContext()->UserContext(), nullptr);
  EXPECT_FALSE(facade->IsInitialized());
}

TEST_F(QADEManagerTests, ASecondFacadeDestroysItsOwnObjectAndTheFirstStaysRegistered) {
  const auto first = QADEManager::Create();
  const auto firstContext = first->qadeContext();
  auto& second = NewObject("Second facade");
  const auto secondFacade = second.AddComponent<QADEManager>();

  // With a facade already registered, Create hands back that one instead of making another.
  EXPECT_EQ(QADEManager::Create(), first);
  // The duplicate is checked only after one step of the host, so the test fixes the state after a
  // frame and not at the moment of waking.
  Host().Step();

  // The handle turns false once its component is destroyed; holding it does not keep the duplicate
  // alive.
  EXPECT_FALSE(secondFacade);
  EXPECT_EQ(GetEngine().FindObjectsOfType<QADEManager>().size(), 1U);
  EXPECT_EQ(QADEManager::Instance(), first);
  EXPECT_EQ(first->qadeContext(), firstContext);
  EXPECT_THAT(console_.Texts(),
              ::testing::Contains(HasSubstr("Another instance of QADEManager already exists. Destroying this object")));
}

TEST_F(QADEManagerTests, TheFacadeSurvivesASceneLoad) {
  const auto facade = QADEManager::Create();
  const auto context = facade->qadeContext();

  GetEngine().Scenes().LoadScene(kOtherScene);
  Host().Step();

  // Proves that the new scene is in place; otherwise the survival checks below could pass without
  // any load.
  ASSERT_TRUE(GetEngine().Find("Scenery"));
  EXPECT_TRUE(facade);
  EXPECT_EQ(QADEManager::Instance(), facade);
  EXPECT_EQ(facade->qadeContext(), context);
}

TEST_F(QADEManagerTests, OnlyTestModeAdoptsAFacadeOfTheSceneThatHasNotWokenYet) {
  // With false, the asker must get nothing, since the facade has not woken. With true, the same
  // lookup must find it, already holding a context. Each pass starts a host of its own, so the
  // second is not affected by a facade from the first.
  for (const bool testMode : {false, true}) {
    SCOPED_TRACE(testMode);
    bool found = false;
    bool initialised = false;
    auto config = Config();
    // The asker wakes before the facade made after it in the same scene.
    config.scenes.Register(kOtherScene, [&](stavo::Engine& engine) {
      engine.CreateObject("Asker")->AddComponent<InstanceAsker>([&] {
        const auto facade = QADEManager::Instance();
        found = static_cast<bool>(facade);
        // Looks at the context while the asker is waking, so an adopted facade must be set up
        // before its own wake.
        initialised = facade && facade->qadeContext() != nullptr;
      });
      engine.CreateObject("QADEManager")->AddComponent<QADEManager>();
    });
    StartHost(std::move(config));
    // Must come before the step, because the asker's lookup reads the mode while the scene wakes.
    QADEManager::SetTestMode(testMode);

    GetEngine().Scenes().LoadScene(kOtherScene);
    Host().Step();

    EXPECT_EQ(found, testMode);
    EXPECT_EQ(initialised, testMode);
    EXPECT_TRUE(QADEManager::Instance()) << "the facade registers itself when it wakes";
    // Adoption followed by the facade's own wake must still leave one facade, not a duplicate.
    EXPECT_EQ(GetEngine().FindObjectsOfType<QADEManager>().size(), 1U);
  }
}

TEST_F(QADEManagerTests, SettingsBeforeARunnerAreKeptAndTheOptionSettingsReachTheClientOptions) {
  const auto facade = QADEManager::Create();
  const auto& options = facade->adClientConfigOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->IsNative());

  facade->SetEnvironment(QAPEnvironment::staging);
  facade->SetDefaultMediator(QADEConstants::Mediator::applovin);
  facade->SetDevelopmentModeEnabled(true);
  facade->SetContinueLoadingI12Enabled(true);
  facade->SetNetworksTestModeEnabled(true);
  facade->SetAutomatedInAppPurchaseTrackingEnabled(true);

  EXPECT_EQ(facade->GetEnvironment(), QAPEnvironment::staging);
  // With no runner, the mediator lands in the static default, which AdsRunner::Start later passes
  // to the native side.
  EXPECT_EQ(AdsRunnerBase::DefaultMediatorType, QADEConstants::Mediator::applovin);
  EXPECT_TRUE(facade->DevelopmentModeEnabled());
  EXPECT_TRUE(facade->ContinueLoadingI12Enabled());
  EXPECT_TRUE(facade->NetworksTestModeEnabled());
  EXPECT_TRUE(facade->AutomatedInAppPurchaseTrackingEnabled());
  EXPECT_EQ(options->ToString(),
            "developmentModeEnabled = True standInAdLoadEnabled = False continueLoadingI12Enabled = True "
            "automatedInAppPurchaseTrackingEnabled = True networksTestModeEnabled = True");
}

TEST_F(QADEManagerTests, TheAppIdVersionAndClientIdSettersWriteOnlyTheSharedClientParameters) {
  const auto facade = QADEManager::Create();

  facade->SetAppID("app-7");
  facade->SetAppVersion("1.2.3");
  facade->SetClientID(13);

  EXPECT_EQ(ClientParameters::Instance().AppId, "app-7");
  EXPECT_EQ(ClientParameters::Instance().AppVersion, "1.2.3");
  // The client id reads back straight away, unlike the app id checked next.
  EXPECT_EQ(facade->GetClientId(), 13);
  EXPECT_EQ(facade->GetAppId(), std::nullopt) << "the facade's own app id comes only with the start";
  EXPECT_EQ(facade->GetSDKVersion(), "13.0.0");
}

TEST_F(QADEManagerTests, TheConsentSettingsAreTheProcesssConsentManagers) {
  const auto facade = QADEManager::Create();

  facade->SetCmpDefaultSettingsId("settings-9");

  EXPECT_EQ(ConsentManager::Instance()->DefaultSettingsId(), "settings-9");
  EXPECT_EQ(facade->CmpDefaultSettingsId(), "settings-9");
  // Compared with the manager's own value instead of a fixed one, so the test holds whatever the
  // default is.
  EXPECT_EQ(facade->CmpEnabled(), ConsentManager::Instance()->CmpEnabled());
}

}  // namespace
}  // namespace Qalvi::QADE
