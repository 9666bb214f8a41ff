/*
 * Calls the AppsFlyer scene component's callbacks by hand and checks the events published and the
 * lines logged. A callback takes its JSON payload to the adapter given by SetAdapter and on to
 * that adapter's service, here a mock that stores events in published_. A usable payload gives two
 * events: a provider event, then a TrackEvent request. Calls on the engine's thread publish at
 * once, while those from another thread wait for the next Host().Step(). The last test gets its
 * callbacks from the registered installer instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/TypeRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Attribution/AppsFlyerSceneComponent.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Services/Analytics/Adapters/MockAnalyticsAdapter.h"
#include "Source/Framework/Services/Analytics/AppsFlyerSceneComponentInstaller.h"
#include "Source/Framework/Services/Analytics/Events/TrackEventRequest.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"

namespace Plovix::Shell {
namespace {

namespace Analytics = TovelGames::Framework::Services::Analytics;
using Analytics::Testing::EntriesOf;
using TovelGames::Framework::Core::ThreadDispatcher;
using TovelGames::Framework::Core::Logging::Logger;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using ::testing::Optional;
using ::testing::Pair;

// Supplies the implementation id that the published events carry, the part after the "@" in
// Types().
class AttributionAdapter : public Analytics::MockAnalyticsAdapter {
 public:
  std::string GetImplementationId() const override { return "AppsFlyer"; }
};

// The component on its object, its adapter registered with a double of the analytics service that
// keeps every published event.
class AppsFlyerSceneComponentTest : public stavo::testing::EngineTest {
 protected:
  AppsFlyerSceneComponentTest() {
    // Called first so that the global dispatcher exists, created on the test's own thread, before
    // a callback arrives from another one.
    ThreadDispatcher::GlobalInstance();
    ON_CALL(service_, PublishEvent(_)).WillByDefault([this](const auto& ev) { published_.push_back(ev); });
    adapter_.SetService(&service_);
    AppsFlyerSceneComponent::SetAdapter([this] { return &adapter_; });
    component_ = &*GetEngine().CreateObject(std::string(AppsFlyerSceneComponent::ObjectName))
                       ->AddComponent<AppsFlyerSceneComponent>();
  }
  // The adapter provider is static and captures this fixture, so it must be cleared before the
  // fixture goes.
  ~AppsFlyerSceneComponentTest() override { AppsFlyerSceneComponent::SetAdapter({}); }

  std::vector<std::string> Types() const {
    std::vector<std::string> types;
    for (const auto& ev : published_) types.push_back(ev->Type() + "@" + ev->ImplementationId());
    return types;
  }

  // Declared before the adapter, which holds its address, and therefore destroyed after it.
  NiceMock<Analytics::Testing::MockAnalyticsService> service_;
  AttributionAdapter adapter_;
  std::vector<std::shared_ptr<const Analytics::AnalyticsImplementationEvent>> published_;
  AppsFlyerSceneComponent* component_ = nullptr;
  // Members are set up before the constructor's body runs, so the capture already listens when the
  // component is created there.
  TovelGames::Framework::Core::Testing::LogCapture log_{&Logger::Factory::Create<AppsFlyerSceneComponent>()};
};

TEST_F(AppsFlyerSceneComponentTest, TheStartCallbackRunsOnceBeforeTheFirstFrame) {
  int runs = 0;
  // Added after the component was created and still in time, because the start waits for the first
  // frame. The second step shows that it does not run again.
  AppsFlyerSceneComponent::AddOnInitialize([&] { ++runs; });
  Host().Step();
  Host().Step();
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(log_.All(), ::testing::Contains(HasSubstr("TVAppsFlyerSceneComponent STARTED!")));
}

TEST_F(AppsFlyerSceneComponentTest, ConversionDataBecomesThePayloadEventAndAnOnlyOnceRequest) {
  component_->onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":true,"clicks":12,"campaign":null})");
  // An ASSERT, because the lines below index published_ and cast by reference, which throws on
  // another type.
  ASSERT_THAT(Types(), ElementsAre("TrackingProviderConversion@AppsFlyer", "TrackEvent@AppsFlyer"));
  const auto& conversion = dynamic_cast<const Analytics::TrackingProviderConversionEvent&>(*published_[0]);
  EXPECT_EQ(conversion.Payload().Find("af_status")->ToString(), "Organic");
  EXPECT_TRUE(conversion.Payload().Find("campaign")->IsNull());
  const auto& request = dynamic_cast<const Analytics::TrackEventRequest&>(*published_[1]);
  EXPECT_EQ(request.EventName(), "appsflyer_conversion_event");
  EXPECT_TRUE(request.OnlyOnce());
  // Parameters are optional strings: true becomes "True", 12 becomes "12", and the null campaign
  // stays as an entry without a value instead of being left out. The payload's order is kept too.
  EXPECT_THAT(EntriesOf(request.Parameters()),
              ElementsAre(Pair("af_status", Optional(std::string("Organic"))),
                          Pair("is_first_launch", Optional(std::string("True"))),
                          Pair("clicks", Optional(std::string("12"))), Pair("campaign", std::nullopt)));
}

TEST_F(AppsFlyerSceneComponentTest, ACallbackFromAnotherThreadRunsInTheNextFramesQueue) {
  // Joined before the check, so an empty published_ means that the events are queued and not
  // merely late, and the two threads do not touch the vector at the same time.
  std::thread([this] {
    component_->onConversionDataSuccess(R"({"af_status":"Non-organic"})");
    component_->onAppOpenAttribution(R"({"link":"x"})");
  }).join();
  EXPECT_THAT(published_, IsEmpty());
  Host().Step();
  EXPECT_THAT(Types(), ElementsAre("TrackingProviderConversion@AppsFlyer", "TrackEvent@AppsFlyer",
                                   "TrackingProviderAppOpenAttribution@AppsFlyer", "TrackEvent@AppsFlyer"));
  const auto& appOpen = dynamic_cast<const Analytics::TrackEventRequest&>(*published_[3]);
  EXPECT_EQ(appOpen.EventName(), "appsflyer_appopenttribution");
  // Conversion data is requested once only, but an app open may be reported again each time it
  // happens.
  EXPECT_FALSE(appOpen.OnlyOnce());
}

TEST_F(AppsFlyerSceneComponentTest, BadPayloadsAndAMissingServicePublishNothing) {
  // Each call stops at a different point. Text that is not JSON gives the warning; an array,
  // though valid JSON, gives the step 1 error; then come the missing service and the missing
  // adapter. The reported conversion failure adds neither a warning nor an error.
  component_->onAppOpenAttribution("not json");
  component_->onConversionDataSuccess("[1, 2]");
  adapter_.SetService(nullptr);
  component_->onAppOpenAttribution(R"({"link":"x"})");
  AppsFlyerSceneComponent::SetAdapter(nullptr);
  component_->onAppOpenAttribution(R"({"link":"x"})");
  component_->onConversionDataFail("timeout");
  EXPECT_THAT(published_, IsEmpty());
  EXPECT_THAT(log_.Of(stavo::LogType::Warning), ElementsAre(HasSubstr("AppOpenAttributionData is null.")));
  EXPECT_THAT(log_.Errors(),
              ElementsAre(HasSubstr("Exception occured during execution in step: 1"),
                          HasSubstr("Analytics Service that registered to Adapter cannot be null at this point."),
                          HasSubstr("AppsFlyer Adapter cannot be null at this point.")));
}

// The component the game registers for the attribution adapter keeps only the adapter's handle: once
// the adapter is gone, a late callback finds no adapter and says so instead of using a freed one.
TEST_F(AppsFlyerSceneComponentTest, ACallbackAfterTheAdapterWentPublishesNothing) {
  using Installer = Analytics::AppsFlyerSceneComponentInstaller;
  // The installer is looked up by type and operation name in the process-wide registry, so the
  // test also stops here if it was not registered under those names.
  const auto install = sys::TypeRegistry::Process().FindStaticOperation<Installer::Signature>(Installer::TypeName,
                                                                                                Installer::OperationName);
  ASSERT_TRUE(install);
  // A shared adapter of its own, because the fixture's adapter is a plain member and cannot be
  // ended halfway through a test.
  auto adapter = std::make_shared<AttributionAdapter>();
  adapter->SetService(&service_);
  const std::weak_ptr<AttributionAdapter> weak(adapter);
  const stavo::AppsFlyerCallbacks callbacks =
      install(*GetEngine().CreateObject("Installed"), [weak]() -> Analytics::IAnalyticsAdapter* { return weak.lock().get(); }, [] {});
  callbacks.onAppOpenAttribution(R"({"link":"x"})");
  // The provider event and its TrackEvent request. This shows that the installed path works,
  // without which the unchanged count at the end would prove nothing.
  ASSERT_EQ(published_.size(), 2U) << "reported while the adapter lives";

  adapter.reset();
  callbacks.onAppOpenAttribution(R"({"link":"y"})");
  callbacks.onConversionDataSuccess(R"({"af_status":"Organic"})");

  EXPECT_EQ(published_.size(), 2U);
  // The two paths report the lost adapter differently: the app open names it, while the conversion
  // logs the same step 1 error that a malformed payload gives.
  EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("AppsFlyer Adapter cannot be null at this point."),
                                         HasSubstr("Exception occured during execution in step: 1")));
}

}  // namespace
}  // namespace Plovix::Shell
