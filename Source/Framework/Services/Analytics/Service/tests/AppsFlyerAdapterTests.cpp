/*
 * Drives the AppsFlyer adapter, its compliance chain, the attribution id task and the Java
 * helpers, and checks what reaches the shared AppsFlyerPlatform. The fixture fills the analytics
 * context and registers an installer operation; adapter.Start() goes through that operation to a
 * StartSignal component, which calls back in the next frame to initialise the SDK. A test that
 * needs an initialised SDK therefore runs a frame or starts the adapter again. The locator,
 * context, platform and type registry belong to the process, so the fixture clears them around
 * each of its tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Base/TypeRegistry.h"
#include "Engine/Attribution/AppsFlyerPlatform.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Scene/Component.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/NotificationAuthorization/NotificationAuthorization.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskExecutionState.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/AppsFlyerSceneComponentInstaller.h"
#include "Source/Framework/Services/Analytics/Events/TrackEventRequest.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/SDK/TAnalytics.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsFlyerAdapter.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsFlyerAndroidJavaExtensions.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/SendAppsFlyerAttributionIdToTorvaneTask.h"
#include "Source/Framework/Services/Analytics/Service/tests/AnalyticsTestDoubles.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Doubles/ComplianceAdapterDoubles.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using Core::FrameControlledTaskExecutionState;
using Core::ServiceBatch;
using Core::ServiceLocator;
using ::testing::_;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using ::testing::Pair;

// The game's scene component as far as the adapter relies on it: it starts one frame later and then
// lets the adapter initialise the SDK.
class StartSignal final : public stavo::Component {
 public:
  std::function<void()> onInitialize;

 protected:
  // An empty callback is skipped, so the component can start even if no one assigned it.
  void Start() override {
    if (onInitialize) onInitialize();
  }
};

// Holds one adapter under test, counts the scene installations it asks for and keeps the handle
// passed to the latest one.
class AppsFlyerAdapterTest : public stavo::testing::EngineTest {
 protected:
  // Clears what an earlier test may have left before putting in this test's own settings and user
  // service.
  AppsFlyerAdapterTest() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    stavo::AppsFlyerPlatform::Shared().Reset();
    SDK::TAnalytics::ResetAttributionIdField();
    // This flag is static and the destructor leaves it alone, so it has to be cleared here for the
    // attribution task to start afresh.
    SendAppsFlyerAttributionIdToTorvaneTask::_sentOnceToken = false;
    auto& context = Core::Context::GetInstance();
    context.CreateContext(AnalyticsServiceConsts::Context::Name);
    context.PutData(AnalyticsServiceConsts::Context::Name, "AppsFlyerDevKey", std::string("devkey0123456789abcdef"));
    // The app id key is present but holds a null object, so these tests also show that the adapter
    // becomes ready without an app id.
    context.PutData(AnalyticsServiceConsts::Context::Name, "AppsFlyerAppId", sys::Object());
    context.PutData(AnalyticsServiceConsts::Context::Name, "AppsFlyerCustomEventTokenMap", AnalyticsStringMap{});
    context.PutData(AnalyticsServiceConsts::Context::Name, "SkipiOSNotificationRegistration", false);
    // The operation captures this fixture, so it must not stay registered after the fixture is
    // gone; the destructor removes it.
    sys::TypeRegistry::Process().RegisterStaticOperation<AppsFlyerSceneComponentInstaller::Signature>(
        std::string(AppsFlyerSceneComponentInstaller::TypeName),
        std::string(AppsFlyerSceneComponentInstaller::OperationName),
        [this](stavo::SceneObject& object, AppsFlyerSceneComponentInstaller::AdapterHandle adapter,
               std::function<void()> onInitialize) {
          ++installs;
          installedFor = std::move(adapter);
          // The callback is assigned after AddComponent returns. That is early enough because the
          // component's Start waits for the next frame.
          object.AddComponent<StartSignal>()->onInitialize = std::move(onInitialize);
          return stavo::AppsFlyerCallbacks{};
        });
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<User::IUserService>(std::make_shared<Testing::FixedUserService>("user-7")));
  }
  // Runs while the members still exist, so the adapter and the install counter outlive both the
  // registration that refers to them and the services being destroyed.
  ~AppsFlyerAdapterTest() override {
    sys::TypeRegistry::Process().Unregister(AppsFlyerSceneComponentInstaller::TypeName);
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    stavo::AppsFlyerPlatform::Shared().Reset();
    SDK::TAnalytics::ResetAttributionIdField();
  }

  stavo::AppsFlyerPlatform& Sdk() { return stavo::AppsFlyerPlatform::Shared(); }

  // Constructed before the constructor body fills the context, so the settings put there can reach
  // the adapter only later, when a test calls Start.
  AppsFlyerAdapter adapter;
  int installs = 0;
  // A callable rather than a plain pointer: asked at the time of use, it gives the adapter while
  // that lives and null afterwards.
  AppsFlyerSceneComponentInstaller::AdapterHandle installedFor;
};

TEST_F(AppsFlyerAdapterTest, StartingMakesTheSceneObjectAndInitialisesTheSdkWhenItsComponentStarts) {
  adapter.Start();
  EXPECT_TRUE(adapter.IsReady());
  EXPECT_EQ(installs, 1);
  ASSERT_TRUE(installedFor);
  EXPECT_EQ(installedFor(), &adapter);
  EXPECT_EQ(Sdk().CustomerUserId(), "user-7");
  // The adapter also chooses, for the whole process, the field name under which the attribution id
  // is reported.
  EXPECT_EQ(SDK::TAnalytics::GetAttributionIdField(), "afid");
  EXPECT_FALSE(Sdk().DevKey()) << "the component starts in the next frame";

  // One frame runs StartSignal::Start, which hands the developer key to the SDK. Initialising and
  // starting are separate steps, and only the first has happened here.
  Host().RunFrames(1);
  EXPECT_EQ(Sdk().DevKey(), "devkey0123456789abcdef");
  EXPECT_FALSE(Sdk().IsStarted()) << "no compliance service has resolved the chain";

  adapter.Start();
  EXPECT_EQ(installs, 1) << "a second start reuses the object and initialises at once";
}

// The scene component outlives the adapter that made it; a callback that arrives late finds none.
TEST_F(AppsFlyerAdapterTest, TheComponentsHandleAnswersNoneOnceTheAdapterIsGone) {
  auto own = std::make_unique<AppsFlyerAdapter>();
  own->Start();
  ASSERT_TRUE(installedFor);
  EXPECT_EQ(installedFor(), own.get());

  // Only the adapter is destroyed. The scene object and the handle kept by the fixture stay, as
  // they would when a callback arrives late.
  own.reset();

  EXPECT_EQ(installedFor(), nullptr);
}

TEST_F(AppsFlyerAdapterTest, ASdkThatFailsToInitialiseIsLoggedAndTheAdapterKeepsRunning) {
  // Has to be armed before the frame is run, because the exception comes from the initialisation
  // in that frame and not from adapter.Start().
  Sdk().ThrowOnInitialization("native library missing");
  Core::Testing::LogCapture log;
  adapter.Start();
  Host().RunFrames(1);
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("AppsFlyer couldn't be initialized due to an exception.")));
  EXPECT_TRUE(adapter.IsReady());
  // Revenue tracked after the failure still reaches the platform, so a failed initialisation does
  // not switch the adapter off.
  adapter.TrackRevenue(100, std::nullopt);
  EXPECT_EQ(Sdk().SentEvents().size(), 1u);
}

TEST_F(AppsFlyerAdapterTest, TheComplianceChainStartsTheSdkOnceBothRegimesAreApplied) {
  namespace Doubles = Compliance::Testing;
  struct Case {
    const char* isGdprUser;
    Compliance::Adapter::ConsentStatus ccpaConsent;
    bool subjectToGDPR;
    const char* sharingFilter;
  };
  // The first row is a GDPR user who denies under CCPA: the consent is marked as subject to GDPR
  // and the sharing filter becomes "all". The second row turns both answers round. The platform is
  // not reset between rows, so the second also shows that the consent left by the first is
  // overwritten.
  for (const Case& c : {Case{"true", Compliance::Adapter::ConsentStatus::Deny, true, "all"},
                        Case{"false", Compliance::Adapter::ConsentStatus::Accept, false, ""}}) {
    SCOPED_TRACE(c.isGdprUser);
    const auto directory = std::make_shared<Doubles::AdapterDirectory>();
    const auto ulm = std::make_shared<Doubles::FakeULMAdapter>();
    const auto ccpa = std::make_shared<Doubles::FakeCCPAAdapter>();
    ccpa->consent = c.ccpaConsent;
    // The directory finds adapters by the type of their interface, so each double is filed under
    // the interface and not under its own class.
    directory->adapters[std::type_index(typeid(Compliance::Adapter::IULMAdapter))] = ulm;
    directory->adapters[std::type_index(typeid(Compliance::Adapter::ICCPAAdapter))] = ccpa;
    // Replaces the directory of the previous row. The chain gets no adapters through its
    // constructor, so the doubles have to be in the locator before Initialize is called.
    ServiceLocator::Instance().Destroy();
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<Compliance::IComplianceService>(directory));

    const auto chain = std::make_shared<AppsflyerCompliance>();
    bool started = false;
    // Registered before Initialize, so the callback is in place however early the chain resolves.
    chain->WhenResolved([&] { started = true; });
    chain->Initialize();
    // The GDPR answer alone sets the consent on the SDK but does not resolve the chain. Only the
    // CCPA answer below completes it, after which the sharing filter is checked.
    ulm->Fetched(std::map<std::string, std::string>{{"enableCMPConsent", "true"}, {"isGdprUser", c.isGdprUser}});
    EXPECT_FALSE(started) << "the CCPA answer is still awaited";
    ASSERT_TRUE(Sdk().Consent());
    EXPECT_EQ(Sdk().Consent()->isUserSubjectToGDPR, c.subjectToGDPR);
    EXPECT_FALSE(Sdk().Consent()->hasConsentForDataUsage);
    ccpa->Resolve();
    EXPECT_TRUE(started);
    EXPECT_THAT(*Sdk().SharingFilter(), ElementsAre(c.sharingFilter));
  }
  ServiceLocator::Instance().Destroy();
}

// Amounts come in hundredths: 199 is sent as "1.99" and -5 as "-0.05", with the sign and the
// leading zero kept. The currency is USD unless the data names another in isoCurrencyCode.
TEST_F(AppsFlyerAdapterTest, PurchasesAreSentInCurrencyUnitsAndOnlyListedEventsGoToTheSdk) {
  adapter.Start();
  adapter.TrackRevenue(199, std::nullopt);
  AnalyticsStringMap euros;
  euros.Set("isoCurrencyCode", "EUR");
  adapter.TrackRevenue(-5, euros);
  // The fixture's token map is empty, so game_end is dropped and the count below stays at the two
  // purchases.
  adapter.TrackEvent("game_end", std::nullopt);
  ASSERT_EQ(Sdk().SentEvents().size(), 2u);
  const auto& purchase = Sdk().SentEvents()[0];
  EXPECT_EQ(purchase.name, "af_purchase");
  EXPECT_THAT(std::vector(purchase.values.begin(), purchase.values.end()),
              ElementsAre(Pair("af_currency", "USD"), Pair("af_revenue", "1.99"), Pair("af_quantity", "1")));
  EXPECT_EQ(*Sdk().SentEvents()[1].values.Find("af_revenue"), "-0.05");
  EXPECT_EQ(*Sdk().SentEvents()[1].values.Find("af_currency"), "EUR");

  AnalyticsStringMap tokens;
  tokens.Set("level_up", "tok1");
  // Takes the place of the empty map that the fixture put under the same key.
  Core::Context::GetInstance().PutData(AnalyticsServiceConsts::Context::Name, "AppsFlyerCustomEventTokenMap", tokens,
                                       true);
  // Started again so that the adapter works with the new map. The event then goes out under its
  // own name, level_up, and not under the mapped value "tok1".
  adapter.Start();
  AnalyticsStringMap level;
  level.Set("level", "5");
  adapter.TrackEvent("level_up", level);
  ASSERT_EQ(Sdk().SentEvents().size(), 3u);
  EXPECT_EQ(Sdk().SentEvents()[2].name, "level_up");
  EXPECT_EQ(*Sdk().SentEvents()[2].values.Find("level"), "5");
}

TEST_F(AppsFlyerAdapterTest, InSunsetPhaseTwoTheAdapterIsReadyButStartsAndSendsNothing) {
  // Created before Start, because the phase has to be in force when the adapter decides whether to
  // install anything.
  Compliance::Testing::SunsetActivationTesting phase2(Compliance::SunsetState::Phase2);
  adapter.Start();
  EXPECT_TRUE(adapter.IsReady());
  EXPECT_EQ(installs, 0);
  adapter.TrackRevenue(199, std::nullopt);
  // The caller gets a null record, not an error, so code that uses the record has to accept null.
  EXPECT_TRUE(adapter.CreateServerRevenueEvent(199, std::nullopt).IsNull());
  EXPECT_THAT(Sdk().SentEvents(), IsEmpty());
}

TEST_F(AppsFlyerAdapterTest, WithoutADeveloperKeyTheAdapterIsNotReady) {
  // Recreates the context empty, which removes the developer key along with the fixture's other
  // settings. Unlike sunset phase two, where nothing is installed either, the adapter now reports
  // that it is not ready.
  Core::Context::GetInstance().CreateContext(AnalyticsServiceConsts::Context::Name, true);
  adapter.Start();
  EXPECT_FALSE(adapter.IsReady());
  EXPECT_EQ(installs, 0);
}

TEST_F(AppsFlyerAdapterTest, TheAttributionIdTaskRetriesUntilTheSdkKnowsItsIdThenPublishesOnce) {
  auto analytics = std::make_shared<NiceMock<Testing::MockAnalyticsService>>();
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IAnalyticsService>(analytics));
  std::vector<std::string> published;
  // Turns each event into one line of text, so a single comparison covers the kinds, their
  // contents and their order. The lookup of appsflyer_id is dereferenced directly, so a track
  // request without that key does not fit this stub.
  EXPECT_CALL(*analytics, PublishEvent(_)).WillRepeatedly([&](const std::shared_ptr<const AnalyticsImplementationEvent>& ev) {
    std::string text = ev->ImplementationId() + " " + ev->Type();
    if (const auto* request = dynamic_cast<const TrackEventRequest*>(ev.get())) {
      text += " " + request->EventName() + " " + request->Parameters().Find("appsflyer_id")->value_or("") +
              (request->OnlyOnce() ? " once" : "");
    }
    if (const auto* attribution = dynamic_cast<const TrackingProviderAttributionEvent*>(ev.get())) {
      text += " " + attribution->AdvertisingId();
    }
    published.push_back(text);
  });

  SendAppsFlyerAttributionIdToTorvaneTask task;
  // The SDK has no id yet, so the task asks to be run again. It publishes nothing on this run,
  // since the list checked below holds just the two events of the next one.
  EXPECT_EQ(task.Run(), FrameControlledTaskExecutionState::Retry);
  Sdk().SetDeviceId("1700000000000-42");
  Sdk().InitSDK("key", std::nullopt, {});
  Sdk().StartSDK();
  EXPECT_EQ(task.Run(), FrameControlledTaskExecutionState::Done);
  EXPECT_THAT(published, ElementsAre("AppsFlyer TrackEvent appsflyer_id_mapping 1700000000000-42 once",
                                     "AppsFlyer TrackingProviderAttribution 1700000000000-42"));
  // A new task object reports Done without publishing, so the once-only rule holds across
  // instances and not just within one.
  SendAppsFlyerAttributionIdToTorvaneTask second;
  EXPECT_EQ(second.Run(), FrameControlledTaskExecutionState::Done);
  EXPECT_EQ(published.size(), 2u);
}

// The routine is never started by the adapter here: started by hand over Android's push
// authorization, it checks once a second until the authorization is initialised, then registers once.
TEST_F(AppsFlyerAdapterTest, TheNotificationRoutineWaitsForThePushAuthorizationAndRegistersOnce) {
  using Core::NotificationAuthorization::BaseNotificationAuthorization;
  using Core::NotificationAuthorization::NotificationAuthorization;
  // The authorization is one instance for the process; it is reset here and again at the end so
  // that no state passes between tests.
  BaseNotificationAuthorization::ResetInstance();
  // Captures two loggers because the waiting and registering lines come from the adapter, while
  // the line proving that Register ran comes from NotificationAuthorization.
  const Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<AppsFlyerAdapter>(),
                                       &Core::Logging::Logger::Factory::Create<NotificationAuthorization>()});
  const auto count = [&log](std::string_view text) {
    std::size_t found = 0;
    for (const auto& line : log.All()) found += line.find(text) != std::string::npos ? 1 : 0;
    return found;
  };
  constexpr std::string_view kRegistered = "NotificationAuthorization is not available yet.";

  Core::SceneAttachment::AttachCoroutine(adapter.IOSNotificationRegister());
  // Twelve frames of 0.25 seconds make 3 seconds, enough for several of the one-second checks, yet
  // the waiting line may appear only once.
  Host().SetFrameDelta(0.25);
  Host().RunFrames(12);
  EXPECT_EQ(count("Waiting to registration for iOS Notifications"), 1U);
  EXPECT_EQ(count("Registerting for iOS Notifications"), 0U);
  EXPECT_FALSE(BaseNotificationAuthorization::Instance().IsInitialized());

  BaseNotificationAuthorization::Instance().Initialize(Persistence::Testing::NewPreferencesPersistence());
  // Initialising the authorization does not register by itself; the routine notices it at its next
  // check.
  EXPECT_EQ(count(kRegistered), 0U);
  // Six frames make 1.5 seconds, longer than the one-second pause, so at least one check falls
  // within them whatever part of the pause had already passed.
  Host().RunFrames(6);
  EXPECT_EQ(count("Registerting for iOS Notifications"), 1U);
  EXPECT_EQ(count(kRegistered), 1U) << "Register runs once, and finds no Play services on this machine";
  // Three more seconds show that the routine has ended and does not register again.
  Host().RunFrames(12);
  EXPECT_EQ(count(kRegistered), 1U);
  BaseNotificationAuthorization::ResetInstance();
}

TEST(AppsFlyerAndroidJavaExtensionsTest, ClassesAreFoundByNameAndObjectsCastOnlyToTheirOwnClass) {
  auto& registry = stavo::JavaRegistry::Shared();
  // Counted before the inner scope and compared after it, so the wrappers have to be destroyed in
  // between. A reference kept by either helper, including on the calls that throw, would make the
  // counts differ.
  const int references = registry.LiveReferences();
  {
    const stavo::AndroidJavaObject classObject = AppsFlyerAndroidJavaExtensions::ClassForName("java.util.Locale");
    EXPECT_EQ(classObject.Call<std::string>("getName"), "java.util.Locale");
    const auto locale = stavo::AndroidJavaClass("java.util.Locale").CallStatic<stavo::AndroidJavaObject>("getDefault");
    const stavo::AndroidJavaObject cast = AppsFlyerAndroidJavaExtensions::Cast(locale, "java.util.Locale");
    // Cast gives another wrapper round the same Java instance, not a copy of the locale.
    EXPECT_EQ(cast.Instance(), locale.Instance());
    EXPECT_THROW(AppsFlyerAndroidJavaExtensions::Cast(locale, "android.os.LocaleList"), stavo::AndroidJavaException);
    EXPECT_THROW(AppsFlyerAndroidJavaExtensions::ClassForName("com.example.Missing"), stavo::AndroidJavaException);
  }
  EXPECT_EQ(registry.LiveReferences(), references);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics
