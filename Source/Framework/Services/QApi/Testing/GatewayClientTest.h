#pragma once
// The bed of a service that calls the gateway for the player: the container holds persistence with a
// fresh parent-company JWT ("q-secret"), a fixed user, a mock analytics service, the real gateway client
// and token proxy over GatewayFake's host, and a scripted Qid; the settings name the parent company's app
// "qapp". A test adds its own services before SetUp runs the batch, in AddServicesUnderTest.

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QApi/Testing/GatewayFake.h"
#include "Source/Framework/Services/QApi/Testing/ScriptedQidService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::QApi::Testing {

class GatewayClientTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Core::ServiceLocator::Instance().Destroy();
    Common::Testing::PutBackEndTestContext(gateway.BaseUrl());
    const Common::QJwtToken held("q-secret", Core::Time::TDateTime::UtcNow());
    persistence->SetString("QJWT_TOKEN_KEY_generic", protection->Protect(held.ToJson().value()), true);
    Core::ServiceBatch batch;
    batch.Add<Persistence::IPersistencyService>(persistence)
        .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
        .Add<Analytics::IAnalyticsService>(analytics)
        .Add<IQApiService>(std::make_shared<QApiService>(Core::Network::Testing::NewRestAdapter()))
        .Add<QId::IQidService>(qid)
        .Add<PavixProxy::IPavixProxyService>(std::make_shared<PavixProxy::PavixProxyService>(
            protection, nullptr, Core::Network::Testing::NewRestAdapter()));
    AddServicesUnderTest(batch);
    Core::ServiceLocator::Instance().LoadServices(batch);
  }
  void TearDown() override {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  virtual void AddServicesUnderTest(Core::ServiceBatch& batch) = 0;

  // Steps frames until `done` holds, then a few more so that a late second answer would show.
  void StepUntilThenSettle(const std::function<bool()>& done) {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), done));
    Host().RunFrames(3);
  }

  GatewayFake gateway;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<Core::Crypto::TokenRecordProtection> protection =
      std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath());
  std::shared_ptr<ScriptedQidService> qid = std::make_shared<ScriptedQidService>();
  std::shared_ptr<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
};

}  // namespace TovelGames::Framework::Services::QApi::Testing
